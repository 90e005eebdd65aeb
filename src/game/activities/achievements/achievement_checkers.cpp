/*
 * Tests the goals for which comparing a counter with a threshold is not enough.
 */
#include "game/activities/achievements/achievement_checkers.h"

#include "game/model/player/user_data_manager.h"
#include "game/model/tables.h"

namespace yx {

AchievementData& AchievementCounters() { return *UserDataManager::Instance().achievementData; }

bool PeriodAchievement::Check(int checkValue) const {
  const PeriodDefine* reached = Tables().GetPeriodByID(AchievementCounters().topPeriodID);
  const PeriodDefine* goal = Tables().GetPeriodByID(checkValue);
  // An ID without a row, on either side, fails the goal.
  return reached && goal && reached->typePeriod >= goal->typePeriod;
}

bool PassGameAgeAchievement::Check(int checkValue) const {
  const int earliestWin = AchievementCounters().minPassGameAge;
  // 0 means no win yet; after a win in year 80, a goal of 100 is met and one of 60 is not.
  return earliestWin != 0 && checkValue >= earliestWin;
}

}  // namespace yx
