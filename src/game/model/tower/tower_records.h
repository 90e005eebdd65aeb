#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/record_fields.h"
#include "game/config/config_enums.h"
#include "game/config/value_records.h"

// The records of the tower protocol that the model holds too. Requests and replies live in the cloud layer.
namespace yx::web {

/// The health of a sect in a tower.
enum class stateMenpai { fit = 1, injuredLight = 2, injuredHard = 3, frequentDeath = 4 };

/// A tower as it is exchanged with the cloud.
struct TowerData {
  std::string name;
  std::string icon;
  int coin = 0;
  int lvl = 0;
  int define = 0;  ///< Defence charges, 0 to 2.

  RECORD_FIELDS(name, icon, coin, lvl, define)

  void AddCoin(int addCoin);
  void AddLvl(int addLvl);
  void AddDefine(int addDefine);
};

/// How many of a sect's disciples are in one major realm.
struct RecordFriar {
  TypePeriod typePeriod{};
  int count = 0;

  RECORD_FIELDS(typePeriod, count)
};

/// The unchanging description of a sect that entered a tower.
struct MenPaiFixedData {
  std::string menpaiName;
  int passYear = 0;
  std::string icon;  ///< Gods only.
  std::string mastarName;
  std::string headIcon;
  std::string tailsName;  ///< The talisman's name.
  int friarCount = 0;
  std::vector<RecordFriar> recordFriars;
  int64_t totalFightValue = 0;
  std::vector<int> listMasterTalent;
  int carryTreasureCount = 0;
  std::vector<Vec2> listTreasure;  ///< (rank, pieces carried).

  RECORD_FIELDS(menpaiName, passYear, icon, mastarName, headIcon, tailsName, friarCount, recordFriars, totalFightValue,
                listMasterTalent, carryTreasureCount, listTreasure)
};

/// One attack on a tower, as its defender sees it.
struct AttackInfo {
  int64_t index = 0;
  std::string id;  ///< The attacker's user id.
  std::string icon;
  std::string name;
  int time = 0;
  std::string result;
  int version = 0;  ///< 1 when the fields below are filled.
  int menpaiId = 0;
  int state = 0;
  int myMenPaiId = 0;
  int myState = 0;
  int battleResult = 0;

  RECORD_FIELDS(index, id, icon, name, time, result, version, menpaiId, state, myMenPaiId, myState, battleResult)
};

}  // namespace yx::web
