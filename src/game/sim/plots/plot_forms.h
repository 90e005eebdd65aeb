#pragma once

#include <string>
#include <vector>

#include "game/config/plot_row.h"

// Plots that are built in code, and what the main screen asks about any plot.
namespace yx {

/// A `year` that marks the opening plot, which starts the founding years.
inline constexpr int kOpeningPlotYear = -1;

PlotDefine PlainPlot(std::string text);
PlotDefine EventPlot(std::string text, TypeEvent event, std::vector<std::string> options = {});

bool HasEvent(const PlotDefine& plot, TypeEvent event);
/// Whether its event is one that the player answers on the row.
bool IsQuestion(const PlotDefine& plot);
/// The buttons that a question shows: two, or three for a story that has as many options.
int AnswerCount(const PlotDefine& plot);
/// Whether it lacks an option or a follow-up that its event needs, so that nobody could get past it.
bool IsDeadEnd(const PlotDefine& plot);

/// Its first text, with the names of the master, the sect, the family and some disciple filled in.
std::string PlotText(const PlotDefine& plot);

}  // namespace yx
