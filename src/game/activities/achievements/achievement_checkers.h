#pragma once

#include "game/model/player/player_records.h"

namespace yx {

/// Decides whether the player has reached a goal of one kind.
class AchievementBase {
 public:
  virtual ~AchievementBase() = default;

  virtual bool Check(int checkValue) const { return false; }
  /// The progress that a goal's bar shows.
  virtual int GetCollectNum() const { return 0; }
  virtual bool IsBetter(int checkValue, int curBestValue) const { return curBestValue < checkValue; }
};

/// A goal that is reached when one of the lasting counters gets to its threshold.
template <int AchievementData::* Counter>
class CounterAchievement : public AchievementBase {
 public:
  bool Check(int checkValue) const override { return GetCollectNum() >= checkValue; }
  int GetCollectNum() const override;
};

using RebirthTimesAchievement = CounterAchievement<&AchievementData::rebirthTimes>;
using WinTimesAchievement = CounterAchievement<&AchievementData::winTimes>;
using RecruitDisciplesAchievement = CounterAchievement<&AchievementData::recruitDisciplesNum>;
using FengshenTimesAchievement = CounterAchievement<&AchievementData::fengShenTimes>;
using TowerUpTimesAchievement = CounterAchievement<&AchievementData::towerUpTimes>;

/// A master has once stood in the major realm of the threshold's row.
class PeriodAchievement : public AchievementBase {
 public:
  bool Check(int checkValue) const override;
};

/// A run was won by the threshold's year, so the lower threshold is the better one.
class PassGameAgeAchievement : public AchievementBase {
 public:
  bool Check(int checkValue) const override;
  bool IsBetter(int checkValue, int curBestValue) const override { return checkValue < curBestValue; }
};

/// The player's record of the lasting counters.
AchievementData& AchievementCounters();

template <int AchievementData::* Counter>
int CounterAchievement<Counter>::GetCollectNum() const {
  return AchievementCounters().*Counter;
}

}  // namespace yx
