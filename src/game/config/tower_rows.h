#pragma once

#include <string>
#include <vector>

#include "framework/core/record_fields.h"
#include "game/config/config_enums.h"
#include "game/config/value_records.h"

namespace yx {

/// A level of the tower.
struct BabelTowerDefine {
  int ID = 0;
  int SpendCoin = 0;  ///< The cost of building the next level.
  std::string ArtBG;
  std::string ArtTower;
  std::string TowerTop;
  int SpeIndex = 0;  ///< The decoration slot that SpeRes fills.
  std::string SpeRes;
  std::string TowerName;
  std::string Decorations;

  RECORD_FIELDS(ID, SpendCoin, ArtBG, ArtTower, TowerTop, SpeIndex, SpeRes, TowerName, Decorations)
};

/// A portrait offered when the tower is named.
struct TowerIconDefine {
  int ID = 0;
  std::string ResName;

  RECORD_FIELDS(ID, ResName)
};

/// A tower name.
struct NameTowerDefine {
  int ID = 0;
  std::string Name;

  RECORD_FIELDS(ID, Name)
};

/// An outcome of the seek wheel.
struct SeekingDefine {
  int ID = 0;
  yx::SeekingKarma SeekingKarma = yx::SeekingKarma::None;
  std::string Desc;
  int Weight = 0;
  int EffValue = 0;  ///< The power or coin that it gives.
  int UIIndex = 0;   ///< Its slot on the wheel, 0 to 7.
  int Lvl = 0;       ///< 3 plays the large coin effect.

  RECORD_FIELDS(ID, SeekingKarma, Desc, Weight, EffValue, UIIndex, Lvl)
};

/// A built-in tower that stands in when too few players are found.
struct RobotDefine {
  int ID = 0;
  std::string name;
  std::string icon;
  int define = 0;  ///< Its defence.
  int coin = 0;
  int lvl = 0;
  std::string menpaiName;
  std::string masterName;
  int state = 0;                 ///< The state of its sect, 1 to 4.
  std::vector<Vec2> ListXiuShi;  ///< Its disciples: (realm, count).

  RECORD_FIELDS(ID, name, icon, define, coin, lvl, menpaiName, masterName, state, ListXiuShi)
};

/// A god who bars the way in the soar battle.
struct GodsDefine {
  int ID = 0;
  std::string name;
  std::string icon;
  std::vector<Vec2> ListXiuShi;  ///< The god's host: (realm, count).

  RECORD_FIELDS(ID, name, icon, ListXiuShi)
};

}  // namespace yx
