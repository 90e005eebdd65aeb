/*
 * Narrows the plot table to the rows that suit the sect at this moment and draws one by weight.
 * FilterNotPidOrNotYearAndMonthDefine builds the pool, and DrawPlot takes it through the date
 * filter, the condition filters and the pick. The lists hold pointers into Tables().Plot, so they
 * stay valid only while that table stays in place.
 */
#include "game/sim/plots/plot_selection.h"

#include <algorithm>

#include "game/model/helper/weighted_pick.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"
#include "game/sim/plots/story_calendar.h"

namespace yx {
namespace {

enum class UpperEnd { Excluded, Included };

/// `measure` may walk every disciple, so it runs only when some row asks.
template <class Range, class Measure>
PlotList KeepInRange(PlotList list, Range PlotDefine::* field, UpperEnd upperEnd, Measure measure) {
  // A range equal to the default one means that the row sets no condition, and such a row is kept
  // whatever the value.
  const auto hasRange = [field](const PlotDefine* row) { return row->*field != Range{}; };
  if (std::ranges::none_of(list, hasRange)) return list;
  const int64_t value = measure();
  // With a range of 10 to 20, a value of 10 passes and 20 passes only when the upper end is
  // included.
  std::erase_if(list, [&](const PlotDefine* row) {
    const Range range = row->*field;
    return hasRange(row) &&
           (value < range.X || value > range.Y || (value == range.Y && upperEnd == UpperEnd::Excluded));
  });
  return list;
}

/// A rival comes back once, in whichever of its revenge's variants was drawn.
bool HasComeBack(const MenPai& sect, int rival) {
  return sect.IsRevenged(rival) || std::ranges::any_of(Tables().Plot, [&](const PlotDefine& told) {
           return told.Revenge.X == rival && sect.isRevengedPlotExe(told.ID);
         });
}

// The wait counts from the month of the attack and its last month is included: an attack in month
// 40 with a wait of 12 is due from month 52. The sum is taken in 64 bits, so it cannot overflow.
bool IsRevengeDue(const PlotDefine& row) {
  const MenPai& sect = Sect();
  const auto [rival, months] = row.Revenge;
  return sect.IsAttackXianMen(rival) && sect.Month >= int64_t{sect.GetAttackMonth(rival)} + months &&
         !sect.isRevengedPlotExe(row.ID) && !HasComeBack(sect, rival);
}

}  // namespace

PlotList FilterNotPidOrNotYearAndMonthDefine() {
  const int difficulty = UserDataManager::Instance().gameSettingUserData->SelectDifficulty;
  PlotList pool;
  for (const PlotDefine& row : Tables().Plot) {
    if (row.pid == 0 && (row.mode == 0 || row.mode == difficulty)) pool.push_back(&row);
  }
  return pool;
}

// During the founding years a dated row matches by year; afterwards it matches by the month that
// the calendar gives it in this life. A row dated by year alone has month 0 there, so it no longer
// matches once months count from 1. Undated rows go first, which matters to FilterWeightDefine
// when it falls back to the front of the list.
PlotList FilterYearOrMonthListDefine(const PlotList& list) {
  const MenPai& sect = Sect();
  const bool isFounding = sect.Year < StaticHelper::AddByMonthYear;
  const StoryCalendar& calendar = StoryCalendar::Of(sect);
  PlotList anyTime, now;
  for (const PlotDefine* row : list) {
    if (row->year == 0 && row->month == 0) {
      anyTime.push_back(row);
    } else if (isFounding ? row->year == sect.Year : calendar.MonthOf(*row) == sect.Month) {
      now.push_back(row);
    }
  }
  anyTime.insert(anyTime.end(), now.begin(), now.end());
  return anyTime;
}

PlotList FilterTalentDefine(PlotList list) {
  const FriarPtr master = Sect().GetMaster();
  std::erase_if(list, [&](const PlotDefine* row) {
    // Without a master, a row that asks for a talent is dropped.
    return row->Talent != 0 && !(master && std::ranges::count(master->listTalent, row->Talent) > 0);
  });
  return list;
}

PlotList FilterFriarCountNotMasterListDefine(PlotList list) {
  const auto count = std::ranges::count(Sect().listFriar, false, &Friar::isMaster);
  std::erase_if(list, [count](const PlotDefine* row) { return count < row->HaveFrairCount; });
  return list;
}

PlotList FilterAttrDefine(PlotList list, eTypeAttr typeAttr) {
  if (typeAttr == eTypeAttr::Prestige) {
    return KeepInRange(std::move(list), &PlotDefine::Prestige, UpperEnd::Excluded, [] { return Sect().prestige; });
  }
  // Any other attribute leaves the list as it was.
  if (typeAttr != eTypeAttr::FightValue) return list;
  return KeepInRange(std::move(list), &PlotDefine::FightValue, UpperEnd::Excluded, [] {
    const FriarPtr master = Sect().GetMaster();
    // With no master the value is 0, so rows whose range starts above 0 drop out.
    return master ? master->GetFightValue() : 0;
  });
}

PlotList FilterMenPaiTotalXWDefine(PlotList list) {
  return KeepInRange(std::move(list), &PlotDefine::MenPaiXW, UpperEnd::Included, [] { return Sect().CalcMenPaiXW(); });
}

PlotList FilterXianMenRevengeDefine(PlotList list) {
  std::erase_if(list, [](const PlotDefine* row) { return row->Revenge.X != 0 && !IsRevengeDue(*row); });
  return list;
}

PlotList FilterMenPaiTotalFightValueDefine(PlotList list) {
  return KeepInRange(std::move(list), &PlotDefine::MenPaiFightValue, UpperEnd::Included,
                     [] { return Sect().CalcMenPaiFightValue(false); });
}

const PlotDefine* FilterWeightDefine(const PlotList& list) {
  if (list.empty()) return nullptr;
  const PlotDefine* const* picked = PickByWeight(list, &PlotDefine::weight);
  // When the weighted pick yields nothing, the first row is taken, so a list with rows always
  // gives a plot.
  return picked ? *picked : list.front();
}

// The pool is left untouched for the next draw. Dates are filtered first, so later filters see
// fewer rows and may find none that needs a costly sect total.
const PlotDefine* DrawPlot(const PlotList& pool) {
  PlotList list = FilterYearOrMonthListDefine(pool);
  list = FilterTalentDefine(std::move(list));
  list = FilterFriarCountNotMasterListDefine(std::move(list));
  list = FilterAttrDefine(std::move(list), eTypeAttr::FightValue);
  list = FilterAttrDefine(std::move(list), eTypeAttr::Prestige);
  list = FilterMenPaiTotalXWDefine(std::move(list));
  list = FilterXianMenRevengeDefine(std::move(list));
  list = FilterMenPaiTotalFightValueDefine(std::move(list));
  return FilterWeightDefine(list);
}

}  // namespace yx
