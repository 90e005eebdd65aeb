/*
 * Checks the plot table in two passes: each row's fields, conditions and links, then the table as
 * a whole, where chains of follow-ups must be able to end and the founding years must have
 * something to draw. A breach is reported through Require, which returns whether the rule held and
 * lets the run go on, so later steps must cope with rows that already failed. Lookups by ID rely
 * on the indexes that CheckAll builds beforehand.
 */
#include <algorithm>
#include <set>

#include "tables/story_figures.h"
#include "tables/table_rules.h"

namespace yx {
namespace {

constexpr int kOpeningYear = -1;
constexpr int kFoundingYears = 20;
constexpr int kEasyMode = 1;
constexpr int kHardMode = 2;
constexpr int kEasyMap = 1;

// typeEvent counts only while isHaveEvent is set, so a row with the flag off is held to the rules
// for a row without an event.
bool HasEvent(const PlotDefine& plot, TypeEvent event) { return plot.isHaveEvent && plot.typeEvent == event; }

}  // namespace

void TableRules::CheckPlots() {
  for (const PlotDefine& plot : config_.Plot) {
    Require(!plot.content.empty() && plot.content.size() <= 2 && !plot.content[0].empty(), plot.content,
            "content is a text, then optionally its line of effects");
    CheckPlotConditions(plot);
    CheckPlotEvent(plot);
    CheckDisciples(plot.AddFrair);
    if (plot.addTreasure != Vec2()) CheckItemStack(plot.addTreasure);
  }
  CheckPlotChains();
  CheckFoundingYears();
}

void TableRules::CheckPlotConditions(const PlotDefine& plot) {
  Require(plot.mode >= 0 && plot.mode <= kHardMode, plot.mode, "mode is 0 (both), 1 (easy) or 2 (hard)");
  Require(plot.year >= kOpeningYear && plot.year <= kFoundingYears, plot.year,
          "year is -1 (the opening) or at most {}; date later plots by month", kFoundingYears);
  Require(plot.month >= 0 && plot.weight >= 0, plot, "month and weight must not be negative");
  Require(plot.pid == 0 || config_.GetPlotByID(plot.pid), plot.pid, "pid {} names no plot", plot.pid);
  Require(plot.Talent == 0 || config_.GetTalentByID(plot.Talent), plot.Talent, "{} names no talent", plot.Talent);
  if (plot.Period != 0) RequireRealm(plot.Period);
  if (plot.Revenge.X != 0) RequireRival(plot, plot.Revenge.X);
  RequireRange(plot.Prestige, 0, "Prestige");
  // Unlike Prestige, these ranges may start below zero; only their order is checked.
  for (const Vec2Long* range : {&plot.FightValue, &plot.MenPaiXW, &plot.MenPaiFightValue}) {
    Require(range->X <= range->Y, *range, "a condition must be [low, high]");
  }
}

void TableRules::CheckPlotEvent(const PlotDefine& plot) {
  Require(plot.typeEvent <= TypeEvent::Succ, plot.typeEvent,
          "a table's events are SelectAB, Battle, Dead, Union and Succ");
  const std::size_t options = plot.listSelect.size();
  if (HasEvent(plot, TypeEvent::SelectAB)) {
    Require((options == 2 || options == 3) && plot.listEvent.size() == options, plot.listSelect,
            "a choice has two or three options in listSelect and as many follow-ups in listEvent");
  } else if (HasEvent(plot, TypeEvent::Union)) {
    Require(options == 0 && plot.listEvent.size() == 1, plot.listEvent, "a Union has one follow-up and no options");
  } else {
    Require(options == 0 && plot.listEvent.empty(), plot.listEvent, "only a choice or a Union has follow-ups");
  }

  if (HasEvent(plot, TypeEvent::Battle)) {
    RequireRival(plot, plot.idBattle);
  } else {
    Require(plot.idBattle == 0, plot.idBattle, "idBattle needs typeEvent: Battle");
  }

  // Takes references because Where finds a line by address; a copied id would be reported at the
  // folder.
  for (const int& id : plot.listEvent) {
    const PlotDefine* next = config_.GetPlotByID(id);
    if (!Require(next, id, "follow-up {} names no plot", id)) continue;
    Require(next->pid != 0, id, "follow-up {} needs a pid, or it is also drawn by itself", id);
    // A follow-up must exist in each mode its plot can come up in: under mode 1 it may have mode 0
    // or 1, but under mode 0 only mode 0.
    Require(IsInMode(*next, plot.mode), id, "follow-up {} is only for mode {}, but this plot is not", id, next->mode);
  }
}

// A plot for both modes is checked against each map, so its rival must exist on all of them. Map 1
// counts as easy, any other map as hard.
void TableRules::RequireRival(const PlotDefine& plot, const int& id) {
  for (const XianMenMapDefine& map : config_.XianMenMap) {
    if (!IsInMode(plot, map.ID == kEasyMap ? kEasyMode : kHardMode)) continue;
    Require(FindSect(map.ID, id) && id != map.SelfXianMenID, id, "{} names no rival on map {}", id, map.ID);
  }
}

void TableRules::CheckPlotChains() {
  // No time passes inside a chain, so one without a way out would hold the run for ever.
  std::set<int> can_end;
  // An id without a row counts as a way out, because CheckPlotEvent has already reported it.
  const auto leads_out = [&](int id) { return can_end.contains(id) || !config_.GetPlotByID(id); };
  // Repeats until a pass adds nothing. With 1 -> [2], 2 -> [1, 3] and 3 -> [], in table order, the
  // passes add 3, then 2, then 1, and a fourth ends the loop. Plots that lead only to each other
  // never get in.
  for (bool grew = true; grew;) {
    grew = false;
    for (const PlotDefine& plot : config_.Plot) {
      if (plot.listEvent.empty() || std::ranges::any_of(plot.listEvent, leads_out))
        grew |= can_end.insert(plot.ID).second;
    }
  }
  std::set<int> follow_ups;
  for (const PlotDefine& plot : config_.Plot) follow_ups.insert(plot.listEvent.begin(), plot.listEvent.end());
  for (const PlotDefine& plot : config_.Plot) {
    Require(can_end.contains(plot.ID), plot, "the follow-ups of plot {} never end", plot.ID);
    Require(plot.pid == 0 || follow_ups.contains(plot.ID), plot.pid, "no listEvent leads to plot {}", plot.ID);
  }
}

void TableRules::CheckFoundingYears() {
  const std::vector<PlotDefine>& plots = config_.Plot;
  const auto opening = std::ranges::find(plots, kOpeningYear, &PlotDefine::year);
  if (Require(opening != plots.end(), plots, "an opening plot (year: -1) is needed")) {
    Require(HasEvent(*opening, TypeEvent::SelectAB), *opening,
            "the opening plot must be a choice, or it is never seen");
  }

  for (int year = 1; year <= kFoundingYears; ++year) {
    for (const int mode : {kEasyMode, kHardMode}) {
      // One row with mode 0 can satisfy both modes; otherwise each mode needs its own.
      const auto always_drawable = [&](const PlotDefine& plot) {
        return plot.year == year && plot.pid == 0 && plot.weight > 0 && IsInMode(plot, mode) && IsUnconditional(plot);
      };
      Require(std::ranges::any_of(plots, always_drawable), plots, "year {} needs a plot without conditions in mode {}",
              year, mode);
    }
    // A game loaded in a founding year resumes from that year's first row, and would set off its event unseen.
    const auto first = std::ranges::find(plots, year, &PlotDefine::year);
    // A year without rows was already reported above, and end() must not be read.
    if (first == plots.end()) continue;
    Require(!first->isHaveEvent || first->typeEvent == TypeEvent::SelectAB, *first,
            "the first plot of year {} must be a choice or have no event", year);
  }
}

}  // namespace yx
