#pragma once

#include <vector>

#include "game/config/config.h"

namespace yx {

/// How much story a run of one difficulty can meet. An event is a row that can be drawn, with its follow-ups.
struct StoryFigures {
  int events = 0;
  int choices = 0;  ///< Events with options of which no two have the same effects.
  int arcs = 0;     ///< Arcs with scenes in three or more months.
  int revenges = 0;
  int fewestFoundingVariants = 0;
  int talentsWithoutEvent = 0;
  int datedMonths = 0;
  int monthsWithVariants = 0;
  int longestSilence = 0;  ///< The most months from one event without conditions to the next, or to the run's end.
  int choiceMonths = 0;    ///< Months in which a choice can come.
  int longestWaitForChoice = 0;
};

/// Measures tables that passed `TableRules`; `mode` is 1 (easy) or 2 (hard).
StoryFigures MeasureStory(const Config& config, int mode);

bool IsInMode(const PlotDefine& plot, int mode);
bool IsUnconditional(const PlotDefine& plot);

/// The row and all that can follow it, each once.
std::vector<const PlotDefine*> RowsOfEvent(const Config& config, const PlotDefine& event);

}  // namespace yx
