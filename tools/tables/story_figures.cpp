/*
 * Measures how much story a run in one mode can meet. MeasureStory copies out the rows that can be
 * drawn by themselves in that mode and derives its figures from them, leaving those about months
 * to MeasureCalendar. Follow-ups are looked up and used without a null check, so the indexes must
 * be built and the links checked first. The helpers at the end also serve the table rules.
 */
#include "tables/story_figures.h"

#include <algorithm>
#include <map>
#include <set>

namespace yx {
namespace {

constexpr int kFoundingYears = 20;
constexpr int kMonthsPerYear = 12;
constexpr int kFirstArcId = 100'000;
constexpr int kIdsPerArc = 1000;
constexpr std::size_t kScenesPerArc = 3;

/// Effect lines are known to be true, so outcomes differ exactly when their lines do.
bool IsRealChoice(const Config& config, const PlotDefine& plot) {
  std::set<std::string> outcomes;
  for (const int id : plot.listEvent) {
    const std::vector<std::string>& content = config.GetPlotByID(id)->content;
    // A follow-up without an effect line counts as "", so two such options have the same outcome.
    // Three options with lines A, B and A give two outcomes and are no real choice.
    outcomes.insert(content.size() > 1 ? content[1] : "");
  }
  return !plot.listSelect.empty() && outcomes.size() == plot.listSelect.size();
}

// Takes the set by value because it adds the end of the run. Counting starts at month 0: months
// {3, 10} with last_month 24 give gaps of 3, 7 and 14, so the result is 14. An empty set gives
// last_month.
int LongestGap(std::set<int> months, int last_month) {
  months.insert(last_month);
  int longest = 0;
  int previous = 0;
  for (const int month : months) {
    longest = std::max(longest, month - previous);
    previous = month;
  }
  return longest;
}

void MeasureCalendar(const std::vector<PlotDefine>& events, int last_month, StoryFigures& figures) {
  std::map<int, int> variants;
  std::map<int, std::set<int>> arc_months;
  std::set<int> certain;
  std::set<int> choices;
  for (const PlotDefine& event : events) {
    if (event.month == 0) continue;
    ++variants[event.month];
    // Integer division groups the IDs: 100'012 and 100'900 both fall in arc 100. Scenes in the
    // same month count once.
    if (event.ID >= kFirstArcId) arc_months[event.ID / kIdsPerArc].insert(event.month);
    if (IsUnconditional(event)) certain.insert(event.month);
    if (!event.listSelect.empty()) choices.insert(event.month);
  }
  for (const auto& [arc, months] : arc_months) figures.arcs += months.size() >= kScenesPerArc;
  for (const auto& [month, count] : variants) figures.monthsWithVariants += count > 1;
  figures.datedMonths = static_cast<int>(variants.size());
  figures.choiceMonths = static_cast<int>(choices.size());
  figures.longestSilence = LongestGap(certain, last_month);
  figures.longestWaitForChoice = LongestGap(choices, last_month);
}

}  // namespace

bool IsInMode(const PlotDefine& plot, int mode) { return plot.mode == 0 || plot.mode == mode; }

bool IsUnconditional(const PlotDefine& plot) {
  return plot.Talent == 0 && plot.HaveFrairCount == 0 && plot.Revenge.X == 0 && plot.Prestige == Vec2() &&
         plot.FightValue == Vec2Long() && plot.MenPaiXW == Vec2Long() && plot.MenPaiFightValue == Vec2Long();
}

std::vector<const PlotDefine*> RowsOfEvent(const Config& config, const PlotDefine& event) {
  std::vector<const PlotDefine*> rows = {&event};
  // Goes by index because push_back may move the vector's storage while the loop runs. The search
  // by address keeps a chain that loops back from growing the list for ever.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (const int id : rows[i]->listEvent) {
      const PlotDefine* next = config.GetPlotByID(id);
      if (std::ranges::find(rows, next) == rows.end()) rows.push_back(next);
    }
  }
  return rows;
}

StoryFigures MeasureStory(const Config& config, int mode) {
  // With a maxTime of 100, last_month is (100 - 20) * 12 = 960.
  const int last_month = (config.Vertical[0].maxTime - kFoundingYears) * kMonthsPerYear;
  std::vector<PlotDefine> events;
  std::ranges::copy_if(config.Plot, std::back_inserter(events), [&](const PlotDefine& plot) {
    return plot.pid == 0 && plot.weight > 0 && plot.month <= last_month && IsInMode(plot, mode);
  });

  StoryFigures figures;
  // No year can have more variants than there are events, so the total is a sound start for the
  // minimum.
  figures.events = figures.fewestFoundingVariants = static_cast<int>(events.size());
  std::set<int> rivalsThatComeBack;  // A rival's revenge may be told in several variants.
  for (const PlotDefine& event : events) {
    figures.choices += IsRealChoice(config, event);
    if (event.Revenge.X != 0) rivalsThatComeBack.insert(event.Revenge.X);
  }
  figures.revenges = static_cast<int>(rivalsThatComeBack.size());
  for (int year = 1; year <= kFoundingYears; ++year) {
    const auto variants = static_cast<int>(std::ranges::count(events, year, &PlotDefine::year));
    figures.fewestFoundingVariants = std::min(figures.fewestFoundingVariants, variants);
  }
  for (const TalentDefine& talent : config.Talent) {
    figures.talentsWithoutEvent += std::ranges::count(events, talent.ID, &PlotDefine::Talent) == 0;
  }
  MeasureCalendar(events, last_month, figures);
  return figures;
}

}  // namespace yx
