#pragma once

#include <vector>

// The draw of a turn's story plot. Each filter keeps, in order, the rows whose condition the player's sect meets.
namespace yx {

struct PlotDefine;
using PlotList = std::vector<const PlotDefine*>;

enum class eTypeAttr { XW = 0, Prestige = 1, FightValue = 2 };

/// The pool of a run: the rows of its difficulty that are not follow-ups.
PlotList FilterNotPidOrNotYearAndMonthDefine();
/// The rows of any time, then those of this very year or month; an arc's month is the one of this life.
PlotList FilterYearOrMonthListDefine(const PlotList& list);
PlotList FilterTalentDefine(PlotList list);
PlotList FilterFriarCountNotMasterListDefine(PlotList list);
/// The master's fight value or the sect's prestige. These ranges exclude their upper end.
PlotList FilterAttrDefine(PlotList list, eTypeAttr typeAttr);
PlotList FilterMenPaiTotalXWDefine(PlotList list);
PlotList FilterXianMenRevengeDefine(PlotList list);
PlotList FilterMenPaiTotalFightValueDefine(PlotList list);
/// Picks by weight; null from an empty list.
const PlotDefine* FilterWeightDefine(const PlotList& list);

/// All the filters, then the pick.
const PlotDefine* DrawPlot(const PlotList& pool);

}  // namespace yx
