#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/record_fields.h"
#include "game/config/config_enums.h"
#include "game/config/value_records.h"

namespace yx {

/// An item of the store house.
struct TreasureDefine {
  int ID = 0;
  std::string Name;
  RankGoods rank = RankGoods::One;
  TypeTreasure typeTreasure = TypeTreasure::Stone;
  int Price = 0;  ///< What one piece sells for.
  int addXW = 0;
  int breakPercent = 0;
  TypePill typePill = TypePill::AddXW;
  yx::TypePeriod TypePeriod = yx::TypePeriod::Lianqi;  ///< The major realm in which an UpPeriod pill works.
  std::vector<int> listPeriodRange;                    ///< The realms in which an UpListRange pill works.
  int addLimitLift = 0;                                ///< Years of life that an UpLimitLife pill adds.
  std::int64_t FixedPrice = 0;                         ///< The auction price; 0 keeps it out of the auction.
  int StonePercent = 0;
  std::int64_t increaseWuLiBase = 0;
  int increaseWuLiPercent = 0;
  bool isOnce = false;  ///< Equipment that one use spends.
  int addSpeedPractice = 0;
  std::string icon;
  std::string Desc;

  RECORD_FIELDS(ID, Name, rank, typeTreasure, Price, addXW, breakPercent, typePill, TypePeriod, listPeriodRange,
                addLimitLift, FixedPrice, StonePercent, increaseWuLiBase, increaseWuLiPercent, isOnce, addSpeedPractice,
                icon, Desc)
};

/// One state of the master's talisman.
struct TalismanDefine {
  int ID = 0;
  std::string Name;
  RankGoods Rank = RankGoods::One;
  int Lvl = 0;
  RankGoods UpTreatureRank = RankGoods::One;  ///< The rank of the equipment that an upgrade consumes.
  int UpTreatureNum = 0;
  int CostStone = 0;
  int UpSucPer = 0;
  std::vector<Vec2> UpIDs;      ///< Weighted pick: (talisman, weight). Empty at the highest level.
  std::vector<Vec2> RecastIDs;  ///< Likewise, for a recast.
  std::string SpineName;        ///< The skin of the master's figure.
  std::string SpineAnim;        ///< The animation in the talisman view.

  RECORD_FIELDS(ID, Name, Rank, Lvl, UpTreatureRank, UpTreatureNum, CostStone, UpSucPer, UpIDs, RecastIDs, SpineName,
                SpineAnim)
};

/// A protective formation.
struct ZhenFaDefine {
  int ID = 0;
  std::string Name;
  RankGoods Rank = RankGoods::One;
  RankGoods UpTreatureRank = RankGoods::One;  ///< The rank of the equipment that laying it consumes.
  int UpTreatureNum = 0;
  int CostStone = 0;
  ZhenFaType Type = ZhenFaType::FightValueUp;
  std::int64_t Value = 0;
  std::string IconInView;
  std::string TypeIcon;

  RECORD_FIELDS(ID, Name, Rank, UpTreatureRank, UpTreatureNum, CostStone, Type, Value, IconInView, TypeIcon)
};

/// An achievement, whose rewards are granted at the start of every later run.
struct AchievementDefine {
  int ID = 0;
  std::string Name;
  std::string icon;
  std::string Desc;
  yx::AchieveConType AchieveConType = yx::AchieveConType::Rebirth;
  AchieveType Type = AchieveType::Trigger;
  int checkValue = 0;
  bool isGet = false;          ///< Set in memory once the condition is met.
  std::vector<Vec2> AddFrair;  ///< (realm, count).
  Vec2 addTreasure;            ///< (item, count).
  int addStone = 0;
  int addXW = 0;
  int addFuliProbability = 0;  ///< The auction's extra chance of a bargain, in percent.

  RECORD_FIELDS(ID, Name, icon, Desc, AchieveConType, Type, checkValue, isGet, AddFrair, addTreasure, addStone, addXW,
                addFuliProbability)
};

}  // namespace yx
