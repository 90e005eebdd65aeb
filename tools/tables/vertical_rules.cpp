/*
 * Checks the single row of the Vertical table, which holds the global settings. CheckVertical
 * hands the row to separate checks for founding, battle and calendar values, then tests the
 * remaining divisors, percentages, ranges and option lists itself. CheckCalendar in turn uses
 * CheckSchedule for each list of event years. Values are passed by reference or pointer
 * throughout, because a problem is traced to its source line by the value's address.
 */
#include <algorithm>

#include "tables/table_rules.h"

namespace yx {
namespace {

constexpr int kFirstMonthlyYear = 21;
constexpr int kLastMonth = 12;

}  // namespace

void TableRules::CheckVertical() {
  Require(config_.Vertical.size() == 1, config_.Vertical.back(), "Vertical has exactly one row");
  const VerticalDefine& row = *config_.GetVertical();
  CheckFounding(row);
  CheckBattleValues(row);
  CheckCalendar(row);

  RequirePositive(row.functionGenerateFriar.X, "the divisor of functionGenerateFriar");
  RequirePositive(row.howManyYearOneGen, "howManyYearOneGen");
  RequirePositive(row.realYuanDiv, "realYuanDiv");
  RequirePositive(row.JingShangProDiv, "JingShangProDiv");
  RequirePositive(row.SpriteRecoverInterval, "SpriteRecoverInterval");
  RequirePositive(row.mainUISaveDataInterval, "mainUISaveDataInterval");
  RequirePercent(row.guaJiADProbability, "guaJiADProbability");
  RequirePercent(row.auctionFuLiBaseProbability, "auctionFuLiBaseProbability");
  RequireRange(row.rangeMinusFriar, 1, "rangeMinusFriar");
  RequireRange(row.heavenBreakAddRange, 0, "heavenBreakAddRange");
  RequireRange(row.enterWorldFailPunishment, 0, "enterWorldFailPunishment");
  Require(row.BabelMaxDefine == 2, row.BabelMaxDefine, "BabelMaxDefine must be 2, all that a tower's record holds");
  // Pointers to the row's own lists keep their addresses; iterating over copies would lose the
  // place where each was written.
  for (const auto* options : {&row.optionsMemberMeeting, &row.optionsMasterBreak, &row.optionsSelectWhich,
                              &row.optionsAssignTask, &row.optionsGuaJiAD}) {
    Require(options->size() == 2, *options, "an option list holds two texts");
  }
}

void TableRules::CheckFounding(const VerticalDefine& row) {
  RequireRealm(row.InitPeriod);
  RequireRange(row.ageNewFriar, 0, "ageNewFriar");
  CheckDisciples(row.listSelfMenPaiFriarInit);
  bool has_stones = false;
  for (const Vec2& stack : row.listSelfMenPaiFriarRes) {
    CheckItemStack(stack);
    const TreasureDefine* item = config_.GetTreasureByID(stack.X);
    // One stack of stones is enough. An id that names no treasure gives a null item and simply
    // doesn't count, as the checks carry on after a failure.
    has_stones |= item && item->typeTreasure == TypeTreasure::Stone;
  }
  Require(has_stones, row.listSelfMenPaiFriarRes, "a new sect needs spirit stones, or nobody cultivates");
}

void TableRules::CheckBattleValues(const VerticalDefine& row) {
  Require(row.percentWinBeHurt >= 0 && row.percentWinBeHurt < 100, row.percentWinBeHurt,
          "percentWinBeHurt must be from 0 to 99, so that a winner survives");
  Require(row.pecentNoHurtRadio >= 3, row.pecentNoHurtRadio,
          "pecentNoHurtRadio must be at least 3, above a great win's 2");
  Require(row.hurtWeightLastTime > row.hurtLightLastTime, row.hurtWeightLastTime,
          "a heavy injury must last longer than a light one");
  // The size is tested first because std::ranges::min must not be given an empty list.
  Require(row.towerBattleFactors.size() == 4 && std::ranges::min(row.towerBattleFactors) > 0, row.towerBattleFactors,
          "towerBattleFactors holds four positive factors");
}

void TableRules::CheckCalendar(const VerticalDefine& row) {
  for (const int* month :
       {&row.monthMemberMeeting, &row.monthAssignTask, &row.monthExpeditionOut, &row.monthSettlement}) {
    Require(*month >= 1 && *month < kLastMonth, *month,
            "schedule in months 1 to 11: a reload skips the rest of month 12");
  }
  // Both comparisons are strict, so months 3, 4, 5 pass and 3, 3, 5 fail. The month of the member
  // meeting is not part of this order.
  Require(row.monthAssignTask < row.monthExpeditionOut && row.monthExpeditionOut < row.monthSettlement,
          row.monthExpeditionOut, "monthExpeditionOut must lie between monthAssignTask and monthSettlement");
  Require(row.maxTime >= kFirstMonthlyYear, row.maxTime, "maxTime must be at least {}", kFirstMonthlyYear);
  CheckSchedule(row.ageShowBoxInit, row.ageShowBoxDelta, 0);
  CheckSchedule(row.ageShowHeavenBoxInit, row.ageShowHeavenBoxDelta, 0);
  CheckSchedule(row.ageShowGuaJiADInit, row.ageShowGuaJiADIDelta, 0);
  CheckSchedule(row.ageShowAuctionInit, row.ageShowAuctionDelta, row.ageShowAuctionDuration);
  CheckSchedule(row.ageShowMonsterInit, row.ageShowMonsterDelta, row.ageShowMonsterDuration);
}

// `year` and `delta` are references so that reports point at the table's own values; `duration`
// only takes part in the comparison and can be a copy. Events without a duration pass 0.
void TableRules::CheckSchedule(const std::vector<int>& years, const int& delta, int duration) {
  // Starting one below the first allowed year lets 21 pass the strict comparison, which also
  // rejects repeated years. An empty list passes.
  int previous = kFirstMonthlyYear - 1;
  for (const int& year : years) {
    Require(year > previous, year, "a year list ascends from {}", kFirstMonthlyYear);
    // Advances even after a failure, so each year is compared with its direct neighbour: in 21,
    // 30, 25, 28 only 25 is reported.
    previous = year;
  }
  // A duration of 3 needs a delta of at least 5, and a duration of 0 a delta of at least 2.
  Require(delta > duration + 1, delta, "a delta must exceed its duration + 1, or the event never closes");
}

}  // namespace yx
