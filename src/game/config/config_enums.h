#pragma once

#include "framework/core/enum_names.h"

namespace yx {

// Tables and saves store these by value, so members are only ever appended.

/// A talent's quality.
enum class TypeQuality { A, B, S };
ENUM_NAMES(TypeQuality, A, B, S)

/// What a plot asks of the player or sets off. Tables use the first five; the rest belong to scheduled plots.
enum class TypeEvent {
  SelectAB,
  Battle,
  Dead,
  Union,
  Succ,
  MemberMeeting,
  MasterSelect,
  AssignTask,
  MasterBreak,
  FollowerBreak,
  MasterBreakSelect,
  GuaJiAD
};
ENUM_NAMES(TypeEvent, SelectAB, Battle, Dead, Union, Succ, MemberMeeting, MasterSelect, AssignTask, MasterBreak,
           FollowerBreak, MasterBreakSelect, GuaJiAD)

/// How many elements a spirit root mixes. The fewer, the faster.
enum class TypeCleverRoot { Single, Two, Three, Four, Five };
ENUM_NAMES(TypeCleverRoot, Single, Two, Three, Four, Five)

/// A major cultivation realm.
enum class TypePeriod { Lianqi, Zhuji, JinDan, Yuanying, Huashen };
ENUM_NAMES(TypePeriod, Lianqi, Zhuji, JinDan, Yuanying, Huashen)

/// The rank of an item, a talisman or a formation.
enum class RankGoods { One, Two, Three, Four, Five, Six };
ENUM_NAMES(RankGoods, One, Two, Three, Four, Five, Six)

/// The kind of an item.
enum class TypeTreasure { Stone, Pill, Equip, Zhenyuan, ZhenFa };
ENUM_NAMES(TypeTreasure, Stone, Pill, Equip, Zhenyuan, ZhenFa)

/// What a pill does: add cultivation, help a breakthrough in one major realm or in listed realms, or lengthen life.
enum class TypePill { AddXW, UpPeriod, UpListRange, UpLimitLife };
ENUM_NAMES(TypePill, AddXW, UpPeriod, UpListRange, UpLimitLife)

/// The counter that an achievement tests.
enum class AchieveConType { Rebirth, WinTimes, Period, PassGameAge, RecruitDisciples, FengshenTimes, TowerUpTimes };
ENUM_NAMES(AchieveConType, Rebirth, WinTimes, Period, PassGameAge, RecruitDisciples, FengshenTimes, TowerUpTimes)

/// Whether an achievement simply happens or shows its progress.
enum class AchieveType { Trigger, Collect };
ENUM_NAMES(AchieveType, Trigger, Collect)

/// How automation picks an expedition's site.
enum class ExploreType { manual, radical, stable, keep };
ENUM_NAMES(ExploreType, manual, radical, stable, keep)

/// An outcome of the seek wheel: nothing, power, tower coin, an attack, defence or a theft.
enum class SeekingKarma { None, AddSprite, AddCoin, Attack, Define, Steal };
ENUM_NAMES(SeekingKarma, None, AddSprite, AddCoin, Attack, Define, Steal)

/// The effect of a protective formation.
enum class ZhenFaType { FightValueUp, FriarProtected };
ENUM_NAMES(ZhenFaType, FightValueUp, FriarProtected)

}  // namespace yx
