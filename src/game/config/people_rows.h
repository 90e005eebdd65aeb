#pragma once

#include <string>
#include <vector>

#include "framework/core/record_fields.h"
#include "game/config/config_enums.h"
#include "game/config/value_records.h"

namespace yx {

/// A cultivation realm. A breakthrough leads to the next row of the table.
struct PeriodDefine {
  int ID = 0;
  Vec2 rangeXW;  ///< Cultivation on joining at this realm, and its cap.
  std::string Name;
  int Life = 0;  ///< The age limit.
  int chanceBreakSucc = 0;
  TypePeriod typePeriod = TypePeriod::Lianqi;
  int chanceDead = 0;  ///< Percent of a disciple's failed breakthroughs that kill.
  int masterChanceDead = 0;
  int chanceFailAdd = 0;  ///< Added to the chance after a failure.
  std::string masterPlot;
  std::string succPlot;
  std::string deadPlot;
  std::string failPlot;
  int plusXW = 0;   ///< Gained by breaking through from this realm.
  int minusXW = 0;  ///< Lost by failing to.
  int MonthStoneCost = 0;
  std::vector<Vec3> MakePill;      ///< Weighted pick: (item, weight, count).
  std::vector<Vec3> HeavenReward;  ///< Likewise.
  float fightFactor = 0;

  RECORD_FIELDS(ID, rangeXW, Name, Life, chanceBreakSucc, typePeriod, chanceDead, masterChanceDead, chanceFailAdd,
                masterPlot, succPlot, deadPlot, failPlot, plusXW, minusXW, MonthStoneCost, MakePill, HeavenReward,
                fightFactor)
};

/// A talent of the master.
struct TalentDefine {
  int ID = 0;
  std::string Name;
  std::string Desc;
  TypeQuality quality = TypeQuality::A;
  int increaseWuLiBase = 0;
  int increaseWuLiPercent = 0;
  int incMenpaiWuliPercent = 0;  ///< Added to the fight percentage of the whole sect.

  RECORD_FIELDS(ID, Name, Desc, quality, increaseWuLiBase, increaseWuLiPercent, incMenpaiWuliPercent)
};

/// A spirit root, which sets how fast its owner cultivates.
struct CleverRootDefine {
  int ID = 0;
  std::string Name;
  TypeCleverRoot TypeClever = TypeCleverRoot::Single;
  int speed = 0;
  int upChance = 0;  ///< Percent chance that a reroll moves one class towards Single.
  std::string color;

  RECORD_FIELDS(ID, Name, TypeClever, speed, upChance, color)
};

/// A level of spirit-root awakening, the progress that outlasts a run.
struct RootAwakeningDefine {
  int ID = 0;
  int Lvl = 0;
  int Probability = 0;  ///< Percent chance that the upgrade from this level succeeds.
  int Consume = 0;      ///< Spirit points that the upgrade costs.
  int Five = 0;         ///< This and the next four: the odds of each root class, in percent.
  int Four = 0;
  int Three = 0;
  int Two = 0;
  int One = 0;
  std::string Icon;

  RECORD_FIELDS(ID, Lvl, Probability, Consume, Five, Four, Three, Two, One, Icon)
};

/// A row of the pool from which people's names are composed. An empty part is skipped.
struct NameDefine {
  int ID = 0;
  std::string FirstName;
  std::string SecondName;
  std::string ThirdName;

  RECORD_FIELDS(ID, FirstName, SecondName, ThirdName)
};

/// A sect name to suggest.
struct NameMenPaiDefine {
  int ID = 0;
  std::string Name;

  RECORD_FIELDS(ID, Name)
};

/// A disciple's portrait.
struct HeadIconDefine {
  int ID = 0;
  std::string ResName;

  RECORD_FIELDS(ID, ResName)
};

/// A tip of the loading screen.
struct LoadingTipsDefine {
  int ID = 0;
  std::string Tips;
  int TimeShow = 0;  ///< Seconds. The loading screen lasts the sum over all tips.

  RECORD_FIELDS(ID, Tips, TimeShow)
};

}  // namespace yx
