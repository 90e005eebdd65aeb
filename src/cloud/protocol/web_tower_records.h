#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/record_fields.h"
#include "game/model/tower/tower_records.h"

namespace yx::web {

// The tower's cloud functions. The records that the saved tower shares with them belong to the model.

enum class SeekType { attack = 1, rob = 2 };

/// A sect as the cloud stores it.
struct TowerMenpaiData {
  int id = 0;
  std::optional<std::string> fixedData;  ///< JSON text of a `MenPaiFixedData`, absent when only states are sent.
  int state = 0;
  int lastAttackedTime = 0;

  RECORD_FIELDS(id, fixedData, state, lastAttackedTime)
};

/// A matched tower.
struct TowerSeekData {
  std::string userId;  ///< For a robot, its row id.
  std::optional<TowerData> towerData;

  RECORD_FIELDS(userId, towerData)
};

/// One side of a battle report.
struct TowerAttackResult {
  std::string userId;
  std::optional<TowerData> towerData;
  int menpaiId = 0;
  int newState = 0;
  int lastAttackedTime = 0;

  RECORD_FIELDS(userId, towerData, menpaiId, newState, lastAttackedTime)
};

/// The attacking sect of a battle or a defence break. Travels as JSON text.
struct AttackEventData {
  int64_t force = 0;
  int state = 0;
  int id = 0;

  RECORD_FIELDS(force, state, id)
};

/// The take of a theft. Travels as JSON text.
struct RobEventData {
  int coin = 0;

  RECORD_FIELDS(coin)
};

/// A row of a ranking.
struct RankData {
  std::string name;
  std::string icon;
  int lvl = 0;
  std::string data;  ///< The total force, or the Unix time of the soar.

  RECORD_FIELDS(name, icon, lvl, data)
};

struct GetAllTowerDataRequest {
  std::string userId;
  bool isNeedAttackInfo = false;

  RECORD_FIELDS(userId, isNeedAttackInfo)
};

struct GetAllTowerDataResponse {
  std::optional<TowerData> towerData;  ///< Absent when the user has no tower.
  std::vector<TowerMenpaiData> menpaiDataList;
  std::vector<std::string> attackInfoList;  ///< JSON texts of `AttackInfo`.

  RECORD_FIELDS(towerData, menpaiDataList, attackInfoList)
};

struct OnLineRequest {
  std::string userId;

  RECORD_FIELDS(userId)
};

struct OnLineResponse {
  std::string msg;

  RECORD_FIELDS(msg)
};

struct SeekMatchRequest {
  int count = 0;
  SeekType seekType = SeekType::attack;

  RECORD_FIELDS(count, seekType)
};

struct TowerSeekMatchResponse {
  std::vector<TowerSeekData> towerDataList;

  RECORD_FIELDS(towerDataList)
};

struct AddOrReplaceMenpaiRequest {
  std::string userId;
  int replaceID = 0;  ///< The sect to replace, or -1.
  int id = 0;
  MenPaiFixedData fixedData;
  stateMenpai state = stateMenpai::fit;
  int lastAttackedTime = 0;

  RECORD_FIELDS(userId, replaceID, id, fixedData, state, lastAttackedTime)
};

struct AddOrReplaceMenpaiResponse {
  std::string msg;  ///< Shown to the player.

  RECORD_FIELDS(msg)
};

struct CreateBabelTowerRequest {
  std::string userId;
  TowerData towerData;
  AddOrReplaceMenpaiRequest addMenpai;

  RECORD_FIELDS(userId, towerData, addMenpai)
};

struct CreateBabelTowerResponse {
  std::string msg;  ///< Shown to the player.

  RECORD_FIELDS(msg)
};

struct UpdateTowerRequest {
  std::string userId;
  TowerData towerData;

  RECORD_FIELDS(userId, towerData)
};

struct UpdateTowerResponse {
  std::string msg;

  RECORD_FIELDS(msg)
};

/// Reports that a tower lost a protective formation.
struct AttackDefineRequest {
  std::string userId;  ///< The defender.
  TowerData towerData;
  std::optional<std::string> attackInfo;
  std::optional<std::string> eventData;

  RECORD_FIELDS(userId, towerData, attackInfo, eventData)
};

struct AttackDefineResponse {
  std::string msg;

  RECORD_FIELDS(msg)
};

/// Reports a battle. Against a robot there is only the `origin`.
struct AttackResultRequest {
  std::optional<TowerAttackResult> origin;
  std::optional<TowerAttackResult> target;
  std::optional<std::string> attackInfo;
  std::optional<std::string> eventData;

  RECORD_FIELDS(origin, target, attackInfo, eventData)
};

struct AttackResultResponse {
  std::string msg;

  RECORD_FIELDS(msg)
};

/// Reports a theft. Against a robot there is only the `origin`.
struct RobResultRequest {
  TowerSeekData origin;
  std::optional<TowerSeekData> target;
  std::optional<std::string> attackInfo;
  std::optional<std::string> eventData;

  RECORD_FIELDS(origin, target, attackInfo, eventData)
};

struct RobResultResponse {
  std::string msg;

  RECORD_FIELDS(msg)
};

struct UpLoadAllMenpaiStateRequest {
  std::string userId;
  std::vector<TowerMenpaiData> menpaiDataList;

  RECORD_FIELDS(userId, menpaiDataList)
};

struct UpLoadAllMenpaiStateResponse {
  std::string msg;

  RECORD_FIELDS(msg)
};

struct EnterRankRequest {
  std::string userId;
  TowerData towerData;
  int64_t menpaiTotalForce = 0;
  /// The number of the player's ranking cycle, counted from the first; the cloud reckons it itself without one.
  std::optional<int> cycle;
  /// When the tower soared, in the server's seconds: an entry that waited out an outage keeps its place.
  std::optional<int64_t> soaredAt;

  RECORD_FIELDS(userId, towerData, menpaiTotalForce, cycle, soaredAt)
};

struct EnterRankResponse {
  std::string msg;

  RECORD_FIELDS(msg)
};

struct GetRankRequest {
  std::string userId;
  int count = 0;
  std::optional<int> cycle;  ///< As in `EnterRankRequest`.

  RECORD_FIELDS(userId, count, cycle)
};

struct GetRankResponse {
  std::vector<RankData> rankDataList;  ///< Best first.
  std::optional<RankData> myRank;
  int myOrder = 0;  ///< From 1, or -1 without a rank.

  RECORD_FIELDS(rankDataList, myRank, myOrder)
};

struct GetBabelTowerRequest {
  std::string userId;

  RECORD_FIELDS(userId)
};

struct GetBabelTowerResponse {
  std::optional<TowerData> towerData;
  std::vector<std::string> attackInfoList;

  RECORD_FIELDS(towerData, attackInfoList)
};

struct GetAllMenpaiRequest {
  std::string userId;

  RECORD_FIELDS(userId)
};

struct GetAllMenpaiResponse {
  std::vector<TowerMenpaiData> menpaiDataList;

  RECORD_FIELDS(menpaiDataList)
};

}  // namespace yx::web
