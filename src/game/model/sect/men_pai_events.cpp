/*
 * Decides when chests, idle rewards and monster tides fall due, and pays out the chests. The Check
 * methods compare the sect's year with a list of years that repeats past its end, and store the
 * outcome in flags. GetChest and GetHeavenChest act on those flags, reward the master and clear
 * them. Both also raise one daily counter, which goes back to zero when it is first read on a new
 * day.
 */
#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/saturate.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/sect/men_pai.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"

namespace yx {
namespace {

// One more entry in listMonsterShow is required for each 50 years: year 120 needs at least 120 /
// 50 = 2.
constexpr int kYearsPerBeastLevel = 50;
constexpr int kChestMonthsOfPractice = 30;  ///< For each major realm that the master has entered.

// The reset happens on reading, without a timer, so even a plain query can change the counter and
// its stamp.
int ReadDaily(int& counter, int64_t& dayStamp) {
  if (StaticHelper::IsTimeStampPassOneDay(dayStamp)) {
    dayStamp = StaticHelper::GetDayStamp();
    counter = 0;
  }
  return counter;
}

// Stamps the day only on first use. On later days the counter has to be read before it is written,
// or the new value would sit under the old stamp and be wiped by the next read.
void WriteDaily(int& counter, int64_t& dayStamp, int value) {
  if (counter == 0 && dayStamp == 0) dayStamp = StaticHelper::GetDayStamp();
  counter = value;
}

/// Whether the year is listed or, past the list, falls at most `duration` years after a repeat of its last year.
bool IsScheduled(int year, const std::vector<int>& yearList, int delta, int duration) {
  // An empty list has no last year to count from, and a zero delta would divide by zero.
  if (yearList.empty() || delta == 0) return false;
  if (year <= yearList.back()) return std::ranges::find(yearList, year) != yearList.end();
  // With a last year of 100, a delta of 50 and a duration of 2, years 150 to 152 match and 153
  // does not. The last listed year counts as a start too, so 101 and 102 match. The list has to be
  // ascending.
  return (year - yearList.back()) % delta <= duration;
}

int RealmsEntered(const Friar& friar) {
  const PeriodDefine* realm = friar.GetPeriodDefine();
  // A missing row or a period outside this range counts as one realm.
  if (!realm || realm->typePeriod < TypePeriod::Lianqi || realm->typePeriod > TypePeriod::Huashen) return 1;
  return static_cast<int>(realm->typePeriod) + 1;
}

}  // namespace

int MenPai::GetWatchChestADTimes(bool /*isSaveData*/) { return ReadDaily(_iWatchChestADTimes, timeStamp); }

void MenPai::SetWatchChestADTimes(int iValue) { WriteDaily(_iWatchChestADTimes, timeStamp, iValue); }

// Marks the counter as belonging to today without changing its value.
void MenPai::SetWatchTimeStamp() { timeStamp = StaticHelper::GetDayStamp(); }

bool MenPai::IsCanWatchChestAD() { return GetWatchChestADTimes(true) < Tuning().chestWatchADLimit; }

int MenPai::iRecastTalisTimes() { return ReadDaily(_iRecastTalisTimes, recastTimeStamp); }

void MenPai::SetiRecastTalisTimes(int iValue) { WriteDaily(_iRecastTalisTimes, recastTimeStamp, iValue); }

void MenPai::SetRecastTimeStamp() { recastTimeStamp = StaticHelper::GetDayStamp(); }

bool MenPai::CheckADChest(const std::vector<int>& yearList, int delta) const {
  // A duration of 0 admits only the exact years, and the month test limits each to its first
  // month.
  return GetCurrMonth() == 1 && IsScheduled(GetCurrYearAfter20(), yearList, delta, 0);
}

bool MenPai::CheckIsHaveChest() {
  // Once set, the flag holds until GetChest clears it, so an unopened chest outlasts its month,
  // but a second one does not add up with it.
  isHaveChest = isHaveChest || CheckADChest(Tuning().ageShowBoxInit, Tuning().ageShowBoxDelta);
  return isHaveChest;
}

bool MenPai::CheckIsHaveHeavenChest() {
  isHaveHeavenChest = isHaveHeavenChest || CheckADChest(Tuning().ageShowHeavenBoxInit, Tuning().ageShowHeavenBoxDelta);
  return isHaveHeavenChest;
}

bool MenPai::CheckIsHaveHeavenGuaJiAD() {
  const VerticalDefine& tuning = Tuning();
  if (CheckADChest(tuning.ageShowGuaJiADInit, tuning.ageShowGuaJiADIDelta)) {
    // Starts a countdown that drops by one on each later call, and the flag is up only while it
    // stands at 1. A draw of 3 raises the flag two calls later and lowers it on the third. Extra
    // calls would shorten the wait.
    IsHaveGuaJiADNum = Random::Shared().Between(1, std::max(tuning.randomGuaJiAD * 12 - 1, 1));
  } else if (IsHaveGuaJiADNum > 0) {
    --IsHaveGuaJiADNum;
  }
  IsHaveGuaJiAD = IsHaveGuaJiADNum == 1;
  return IsHaveGuaJiAD;
}

bool MenPai::CheckMonster(const std::vector<int>& yearList, int delta) {
  const bool isTide = IsScheduled(GetCurrYearAfter20(), yearList, delta, Tuning().ageShowMonsterDuration);
  // Forgetting the seen tip between tides lets the next tide show it again.
  if (!isTide) isLookMonsterTip = false;
  return isTide;
}

bool MenPai::CheckIsMonster() {
  // CheckMonster stands first so that it runs, and can clear the tip flag, even when too few
  // beasts are listed.
  isHaveMonster = CheckMonster(Tuning().ageShowMonsterInit, Tuning().ageShowMonsterDelta) &&
                  std::ssize(UserDataManager::Instance().listMonsterShow) >= GetCurrYearAfter20() / kYearsPerBeastLevel;
  return isHaveMonster && !isLookMonsterTip;
}

std::optional<Vec2Long> MenPai::GetChest() {
  const FriarPtr master = GetMaster();
  if (!isHaveChest || !master) return std::nullopt;
  // With xw 1500 and iChestGetTime 1 this gives 1 * 12 * 10 * 2 = 240 stones. Both rewards are
  // worked out before AddXW raises xw.
  const float stones = static_cast<float>(master->xw) / 1500 * 12 * 10 * static_cast<float>(iChestGetTime + 1);
  const Vec2Long reward{Saturate<int64_t>(stones),
                        int64_t{kChestMonthsOfPractice} * RealmsEntered(*master) * master->GetSpeedPractice()};
  AddStone(reward.X, true);
  master->AddXW(reward.Y, true, false);
  isHaveChest = false;
  // Each opened chest raises the factor for the next one until the configured maximum is reached.
  if (iChestGetTime < Tuning().chestGetXFactorMax) ++iChestGetTime;
  SetWatchChestADTimes(GetWatchChestADTimes(false) + 1);
  return reward;
}

std::optional<Vec2> MenPai::GetHeavenChest() {
  const FriarPtr master = GetMaster();
  if (!isHaveHeavenChest || !master) return std::nullopt;
  Vec2 drawn;
  if (const PeriodDefine* realm = master->GetPeriodDefine()) RandomID(realm->HeavenReward, drawn);
  // Without a valid item the method returns before paying anything, so the chest stays pending and
  // the daily counter is unchanged.
  if (!Tables().GetTreasureByID(drawn.X)) return Vec2{};
  AddTreasure(Vec2{drawn.X, 1});
  const int chance = Random::Shared().Between(Tuning().heavenBreakAddRange.X, Tuning().heavenBreakAddRange.Y);
  master->AddChanceBreak(chance);
  isHaveHeavenChest = false;
  SetWatchChestADTimes(GetWatchChestADTimes(false) + 1);
  // The second number is the added break chance, not an item count; one item is given.
  return Vec2{drawn.X, chance};
}

}  // namespace yx
