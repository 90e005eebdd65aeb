#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/record_fields.h"
#include "game/model/tower/tower_records.h"

namespace yx {

/// The revenges left for one attack that the tower suffered.
struct AttackRevengeRecord {
  int64_t index = 0;
  int times = 0;
  int aDPlayTimes = 0;

  RECORD_FIELDS(index, times, aDPlayTimes)
};

/// A won run's sect on its way into the tower. The device keeps it until the tower or the resend queue holds it, or the
/// player gives it up, so that a kill on the way costs only the offer, which the next launch makes again. A sect that
/// the resend queue could not place comes back here.
struct WaitingTowerEntry {
  int id = 0;  ///< The run's sect.
  web::MenPaiFixedData fixedData;
  int replaceID = -1;  ///< The sect whose place it was last sent to take, whose id it then took; -1 for none.

  RECORD_FIELDS(id, fixedData, replaceID)
};

/// A sect of the player's tower, as the cloud last gave it or took it.
struct HeldTowerSect {
  int id = 0;
  web::MenPaiFixedData fixedData;
  web::stateMenpai state = web::stateMenpai::fit;
  int lastAttackedTime = 0;

  RECORD_FIELDS(id, fixedData, state, lastAttackedTime)
};

/// The player's tower as the cloud last gave it to the device or took it from it, so that a backend which has lost it,
/// as one inside the game does with the data folder, can be given it again.
struct HeldTower {
  std::string userId;
  web::TowerData towerData;
  std::vector<HeldTowerSect> sects;

  RECORD_FIELDS(userId, towerData, sects)
};

/// The player's tower as the device last changed it, when its upload found no cloud: it goes before the tower is next
/// fetched, so that the cloud's older copy does not undo what was won or built meanwhile.
struct UnsentTower {
  std::string userId;
  web::TowerData towerData;

  RECORD_FIELDS(userId, towerData)
};

/// The part of the tower that is saved on the device.
struct BabelTowerDataLocal {
  bool isHaveData = false;      ///< A sect has been placed into the tower.
  bool isHasQueryData = false;  ///< The cloud has been asked for the tower.
  int power = -1;
  int powerUpdateTime = 0;  ///< Power regenerates from this time; 0 when it is full.
  int newestSoarTime = 0;
  int PowerADWatchTimes = 0;
  int64_t powerADWatchTimeStamp = 0;
  std::vector<AttackRevengeRecord> attackRevengeRecordList;
  std::optional<WaitingTowerEntry> waitingEntry;  ///< The one offered next. Absent from the saves of earlier versions.
  std::vector<WaitingTowerEntry> laterEntries;    ///< Those that wait behind it, offered in turn.
  std::optional<HeldTower> heldTower;             ///< Absent until the cloud has given a tower of the player's.
  std::optional<UnsentTower> unsentTower;         ///< Absent while the cloud holds what the device changed.

  RECORD_FIELDS(isHaveData, isHasQueryData, power, powerUpdateTime, newestSoarTime, PowerADWatchTimes,
                powerADWatchTimeStamp, attackRevengeRecordList, waitingEntry, laterEntries, heldTower, unsentTower)

  /// Null when there is none; valid until the list changes.
  AttackRevengeRecord* GetAttackRevengeRecord(int64_t index);
  static AttackRevengeRecord CreateAttackRevengeRecord(int64_t index);
  void UpdateAttackRevengeRecord(int64_t index, int addTimes);
  /// Keeps one record per listed attack. An empty list changes nothing.
  void InitAttackRevengeRecordList(const std::vector<web::AttackInfo>& attackInfoList, bool& isHaveNewAttack);
};

/// The device's working copy of the tower's values, kept apart from what the cloud last confirmed.
struct SafeTowerData : web::TowerData {};

/// Reads a stored start (of a power point, of an injury) against a clock that may have gone back since it was stored.
/// A start that lies ahead of the clock counts from the moment it was first seen so, as if it had begun then: no
/// countdown from it runs longer than its own period, and the stored time stays as it was.
class StartTime {
 public:
  int Since(int stored, int now);

 private:
  int aheadStored_ = 0;  ///< The stored start last seen ahead of the clock...
  int seenAt_ = 0;       ///< ...and the time at which it was.
  bool isAhead_ = false;
};

/// One sect in a tower: the player's, an opponent's or a built-in one.
struct MenPaiSoarData {
  int id = 0;
  int replaceID = 0;
  web::MenPaiFixedData fixedData;
  web::stateMenpai state = web::stateMenpai::fit;
  int lastAttackedTime = 0;
  int64_t totalFight = 0;
  bool isRobet = false;        ///< A built-in sect, which hits do not change.
  bool isUpdateState = false;  ///< Hit since the last upload.
  StartTime hitTime;           ///< How `lastAttackedTime` reads on this launch's clock.

  int GetPassMinute();
  /// Heals one state per six hours and returns the minutes left until fit.
  int UpdateStateByTime();
  /// A hit that can only make the state worse.
  void UpdateState(web::stateMenpai newState);
  /// A hit that piles on earlier ones.
  void UpdateStateOverlay(web::stateMenpai newState);
  std::string GetStateStr() const;
  int64_t GetTotalFightValueByStatus() const;
};

/// A tower as it is held in memory.
struct BabelTowerData {
  std::string userId;
  std::optional<web::TowerData> towerData;
  std::optional<SafeTowerData> safeTowerData;
  std::shared_ptr<BabelTowerDataLocal> local;  ///< For the player's tower, the data manager's record.
  std::vector<std::shared_ptr<MenPaiSoarData>> menPaiSoarDatas;
  std::vector<web::AttackInfo> attackInfos;

  void SafeTowerDataSyncToTowerData();
  void SetSafeTowerDataByTowerData(const std::optional<web::TowerData>& source);
};

}  // namespace yx
