/*
 * Keeps the sect's calendar, its stones and prestige, and its talent bonus. Time has two phases:
 * `Year` counts until it reaches `AddByMonthYear`, and from then on the year is derived from
 * `Month`. `Sect()` gives access to the player's sect, and some methods here read that one even
 * when called on another `MenPai`.
 */
#include "game/model/sect/men_pai.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/saturate.h"
#include "game/model/main_screen.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"

namespace yx {
namespace {

constexpr int kMonthsPerYear = 12;

}  // namespace

MenPai& Sect() {
  const MenPaiPtr& sect = UserDataManager::Instance().meipaiData;
  if (!sect) throw std::logic_error("The player's sect is not loaded yet");
  return *sect;
}

int MenPai::GetCurrYearAfter20() const {
  // A twelfth month still belongs to the year it closes, hence the 1 taken off: month 12 adds 0
  // years and month 13 adds 1.
  return Month / kMonthsPerYear - (Month % kMonthsPerYear == 0 ? 1 : 0) + StaticHelper::AddByMonthYear;
}

int MenPai::GetGameYear() const { return Year < StaticHelper::AddByMonthYear ? Year : GetCurrYearAfter20(); }

int MenPai::GetCurrMonth() const {
  const int month = Sect().Month % kMonthsPerYear;
  return month == 0 ? kMonthsPerYear : month;
}

void MenPai::AddStone(int64_t addStone, bool isShowFloat) {
  CheckIsRemoveStoneTips();
  // A loss is shown and reported as what the sect really lost.
  const int64_t change = std::max(addStone, -stone);
  stone = SaturatingAdd(stone, change);
  if (change != 0 && isShowFloat) IMainScreen::ShowFloat("灵石", change);
  // The month report tells the month's whole income and expense, not its last movement.
  if (addStone >= 0) {
    stoneIn = SaturatingAdd(stoneIn, change);
  } else {
    stoneOut = SaturatingAdd(stoneOut, -change);
  }
}

void MenPai::AddPrestige(int addPrestige) {
  prestige = std::max(SaturatingAdd32(prestige, addPrestige), 0);
  IMainScreen::ShowFloat("威望", addPrestige);
}

int64_t MenPai::GetMonthStoneCost() const {
  int64_t cost = 0;
  for (const FriarPtr& friar : listFriar) {
    if (const PeriodDefine* realm = friar->GetPeriodDefine()) cost += realm->MonthStoneCost;
  }
  return cost;
}

void MenPai::CheckIsRemoveStoneTips() const {
  IMainScreen* screen = IMainScreen::Current();
  if (screen && Sect().stone >= Sect().GetMonthStoneCost()) screen->RemoveTips(kTipStoneShortage);
}

int MenPai::GetTalentMenpaiWuliPercent() {
  if (incMenpaiWuliPercentTalent == -1) {
    // Replaces the -1 mark before summing, so the total starts from 0 and a sect without talents
    // is cached as well.
    incMenpaiWuliPercentTalent = 0;
    for (const int id : listTalent) {
      if (const TalentDefine* row = Tables().GetTalentByID(id)) incMenpaiWuliPercentTalent += row->incMenpaiWuliPercent;
    }
  }
  return incMenpaiWuliPercentTalent;
}

}  // namespace yx
