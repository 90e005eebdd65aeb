#include "game/sim/plots/plot_selection.h"

#include "game/model/static_helper.h"
#include "game/model/tables.h"
#include "support/engine_test.h"
#include "support/run_builder.h"

namespace yx {
namespace {

using PlotSelection = EngineTest;

TEST_F(PlotSelection, EachConditionHoldsUpToItsOwnBounds) {
  MenPai& sect = BuildRun({.year = 23, .month = 12, .disciples = 5, .prestige = 200});
  sect.AddXianMen(901, 30);
  sect.AddXianMen(902, 30);
  sect.AddRevenge(902);
  sect.AddRevengePlot(77);
  sect.GetMaster()->listTalent = {8};
  const int64_t power = sect.GetMaster()->GetFightValue();
  const int64_t totalXW = sect.CalcMenPaiXW(), totalPower = sect.CalcMenPaiFightValue(false);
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
    StaticHelper::configExcel->Plot = {cases[i].first};
    EXPECT_EQ(DrawPlot(FilterNotPidOrNotYearAndMonthDefine()) != nullptr, cases[i].second) << "case " << i;
  }
}

TEST_F(PlotSelection, RowsAreDrawnByWeight) {
  const PlotDefine never{.weight = 0}, rare{.weight = 1}, common{.weight = 3};
  std::map<const PlotDefine*, int> draws;
  for (int i = 0; i < 4000; ++i) ++draws[FilterWeightDefine({&never, &rare, &common})];
  EXPECT_EQ(draws[&never], 0);
  EXPECT_NEAR(draws[&rare], 1000, 150);
}

}  // namespace
}  // namespace yx
