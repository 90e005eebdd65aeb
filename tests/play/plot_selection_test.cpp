/*
 * Pins down which plot rows a run may draw and in which months the story's arcs fall. The tests on
 * conditions and rivals swap tiny tables into the shared config and draw from what the first
 * filter lets through; the weighing test hands its own rows straight to the picker. The calendar
 * tests read the full table instead and rename the sect to stand for another life, since the
 * months of an arc follow from the sect's name.
 */
#include "game/sim/plots/plot_selection.h"

#include <set>

#include "engine/core/format.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"
#include "game/sim/plots/story_calendar.h"
#include "support/engine_test.h"
#include "support/run_builder.h"

namespace yx {
namespace {

using PlotSelection = EngineTest;

TEST_F(PlotSelection, EachConditionHoldsUpToItsOwnBounds) {
  // Row months count from the start of year 21, so year 23, month 12 is (23 - 21) * 12 + 12 = 36.
  // That is why a row of month 36 is due below and one of month 12 is not.
  MenPai& sect = BuildRun({.year = 23, .month = 12, .disciples = 5, .prestige = 200});
  sect.AddXianMen(901, 30);
  sect.AddXianMen(902, 30);
  sect.AddRevenge(902);
  sect.AddRevengePlot(77);
  sect.GetMaster()->listTalent = {8};
  // Read only after the setup above, because the cases place their bounds exactly on these values
  // and one point beside them.
  const int64_t power = sect.GetMaster()->GetFightValue();
  const int64_t totalXW = sect.CalcMenPaiXW(), totalPower = sect.CalcMenPaiFightValue(false);
  // The ranges differ at their upper end. Prestige and FightValue exclude it: with 200 prestige,
  // {200, 201} holds and {100, 200} does not. MenPaiXW and MenPaiFightValue include it. The second
  // number of Revenge is a wait in months: 901 was added at month 30, so at month 36 a wait of 6
  // is over and one of 7 is not. 902 has had its revenge, 903 was never added, and plot 77 is
  // already told.
  const std::vector<std::pair<PlotDefine, bool>> cases = {
      {{}, true},
      {{.mode = 1}, true},
      {{.mode = 2}, false},
      {{.pid = 1}, false},
      {{.year = 21}, false},
      {{.month = 36}, true},
      {{.month = 12}, false},
      {{.Talent = 8}, true},
      {{.Talent = 9}, false},
      {{.HaveFrairCount = 5}, true},
      {{.HaveFrairCount = 6}, false},
      {{.Prestige = {200, 201}}, true},
      {{.Prestige = {100, 200}}, false},
      {{.FightValue = {power, power + 1}}, true},
      {{.FightValue = {0, power}}, false},
      {{.MenPaiXW = {0, totalXW}}, true},
      {{.MenPaiXW = {totalXW + 1, totalXW + 2}}, false},
      {{.MenPaiFightValue = {0, totalPower}}, true},
      {{.MenPaiFightValue = {0, totalPower - 1}}, false},
      {{.Revenge = {901, 6}}, true},
      {{.Revenge = {901, 7}}, false},
      {{.Revenge = {902, 0}}, false},
      {{.Revenge = {903, 0}}, false},
      {{.ID = 77, .Revenge = {901, 0}}, false},
      {{.weight = 0}, true},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    // With a single row in the table, a draw that gives anything proves that this row passed, and
    // nullptr that it was refused.
    StaticHelper::configExcel->Plot = {cases[i].first};
    EXPECT_EQ(DrawPlot(FilterNotPidOrNotYearAndMonthDefine()) != nullptr, cases[i].second) << "case " << i;
  }
}

TEST_F(PlotSelection, ARivalComesBackInOneOfItsRevengesVariants) {
  MenPai& sect = BuildRun({.year = 23, .month = 12});
  sect.AddXianMen(901, 30);
  sect.AddXianMen(902, 30);
  StaticHelper::configExcel->Plot = {
      {.ID = 10, .Revenge = {901, 0}}, {.ID = 20, .Revenge = {901, 0}}, {.ID = 30, .Revenge = {902, 0}}};
  std::set<int> drawn;
  for (int i = 0; i < 2; ++i) {
    const PlotDefine* row = DrawPlot(FilterNotPidOrNotYearAndMonthDefine());
    ASSERT_NE(row, nullptr) << "draw " << i;
    drawn.insert(row->Revenge.X);
    // Recording the row closes its rival's other variants too. If 10 is drawn first, 20 goes with
    // it and only 30 is left for the second draw.
    sect.AddRevengePlot(row->ID);
  }
  EXPECT_EQ(drawn, (std::set{901, 902}));
  EXPECT_EQ(DrawPlot(FilterNotPidOrNotYearAndMonthDefine()), nullptr) << "901's other variant stays untold";
}

TEST_F(PlotSelection, RowsAreDrawnByWeight) {
  const PlotDefine never{.weight = 0}, rare{.weight = 1}, common{.weight = 3};
  std::map<const PlotDefine*, int> draws;
  // Counted by address, so the three rows must outlive the loop. The weights add up to 4, so the
  // rare row should get 4000 * 1 / 4 = 1000 draws; the standard deviation is about 27, which puts
  // the tolerance of 150 beyond five of them.
  for (int i = 0; i < 4000; ++i) ++draws[FilterWeightDefine({&never, &rare, &common})];
  EXPECT_EQ(draws[&never], 0);
  EXPECT_NEAR(draws[&rare], 1000, 150);
}

TEST_F(PlotSelection, AnArcBeginsInOtherYearsInAnotherLifeWithinItsChapter) {
  MenPai& sect = BuildRun({.year = 30});
  const PlotDefine& crack = *Tables().GetPlotByID(107000);  // year 44, of the chapter of years 21 to 45
  const PlotDefine& wider = *Tables().GetPlotByID(107010);  // year 86
  std::vector<int> months;
  for (int life = 0; life < 12; ++life) {
    sect.NameGuild = Format("第{0}门", life);
    const StoryCalendar& calendar = StoryCalendar::Of(sect);
    const int month = calendar.MonthOf(crack);
    months.push_back(month);
    // Both rows belong to arc 107, and an arc moves as a whole: the distance between its rows
    // stays the same in each life.
    EXPECT_EQ(calendar.MonthOf(wider) - month, wider.month - crack.month) << "life " << life;
    EXPECT_GE(month, 1);
    EXPECT_LE(month, 25 * 12);
    EXPECT_EQ(month % 12, crack.month % 12) << "an arc keeps its seasons";

    // Moves the clock to the shifted month, where the filters must offer the row; a calendar that
    // the filters ignored would fail here.
    sect.Month = month;
    EXPECT_TRUE(std::ranges::count(FilterYearOrMonthListDefine(FilterNotPidOrNotYearAndMonthDefine()), &crack));
  }
  EXPECT_GE(std::set(months.begin(), months.end()).size(), 4u) << "the arc begins in other years in other lives";
  // A second pass, after the other names have been asked for and the sect's month has changed,
  // shows that neither affects the answer.
  for (int life = 0; life < 12; ++life) {
    sect.NameGuild = Format("第{0}门", life);
    EXPECT_EQ(StoryCalendar::Of(sect).MonthOf(crack), months[life]) << "a life keeps its calendar";
  }
}

TEST_F(PlotSelection, AnArcMovesOnlyToMonthsOfNoOtherRow) {
  MenPai& sect = BuildRun({.year = 30});
  std::set<int> others;
  for (const PlotDefine& row : Tables().Plot) {
    if (row.pid == 0 && row.month > 0 && row.ID < StoryCalendar::kFirstArcId) others.insert(row.month);
  }
  int moved = 0;
  for (int life = 0; life < 20; ++life) {
    sect.NameGuild = Format("第{0}门", life);
    const StoryCalendar& calendar = StoryCalendar::Of(sect);
    std::map<int, int> arcOfMonth;
    for (const PlotDefine& row : Tables().Plot) {
      const int years = calendar.YearsLaterOf(row.ID);
      if (row.pid != 0 || row.month <= 0 || years == 0) continue;
      ++moved;
      const int month = calendar.MonthOf(row);
      EXPECT_FALSE(others.contains(month)) << row.ID << " in life " << life;
      // try_emplace keeps the first arc seen in a month, so rows of one arc may share it, as
      // 107000 and 107010 could, while a row of another arc fails.
      EXPECT_EQ(arcOfMonth.try_emplace(month, row.ID / 1000).first->second, row.ID / 1000) << row.ID;
      EXPECT_LE(std::abs(years), StoryCalendar::kMostYears);
      EXPECT_LT(month, (Tuning().maxTime - 20) * 12) << "the run's last year keeps its own rows";
    }
  }
  // Without a moved row the checks in the loop would never run, and the test would pass empty.
  EXPECT_GT(moved, 0);
  EXPECT_EQ(StoryCalendar::Of(sect).YearsLaterOf(115000), 0) << "an arc told as a variant of its months keeps them";
}

}  // namespace
}  // namespace yx
