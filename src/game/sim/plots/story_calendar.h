#pragma once

#include <cstdint>
#include <map>

// When the story's arcs come in a life. A dated row of the table is drawn in the sect's month that equals its month; an
// arc's rows keep their order and spacing, but the whole arc comes some years earlier or later in one life than in
// another, so that a second life does not meet the same visitors in the same years.
namespace yx {

class MenPai;
struct PlotDefine;

class StoryCalendar {
 public:
  /// An arc is a block of a thousand ids from this one on; the other rows keep their years in every life.
  static constexpr int kFirstArcId = 100'000;
  /// An arc moves at most so many years either way.
  static constexpr int kMostYears = 8;

  /// The calendar of the life that the sect lives. It holds as long as that life, across launches, for it is drawn
  /// from what the founding settled: the sect's and the master's names, the generations' characters and the talents.
  static const StoryCalendar& Of(const MenPai& sect);

  /// The sect's month count at which the row may be drawn in this life; 0 for a row that is not dated by month.
  int MonthOf(const PlotDefine& row) const;
  /// The years by which the arc of this id comes later (earlier when negative); 0 for a row of no arc.
  int YearsLaterOf(int id) const;

 private:
  StoryCalendar(uint64_t life, int lastYear);

  std::map<int, int> yearsLater_;  ///< By arc.
};

}  // namespace yx
