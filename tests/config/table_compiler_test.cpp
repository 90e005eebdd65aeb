/*
 * Tests the path from YAML files to checked tables: TableSource reads a folder and collects
 * problems, and TableRules adds those that need whole tables to judge. Reading tests write small
 * files to a scratch folder; rule tests take the shipped tables, spoil one thing and look for the
 * matching problem. Problems are collected and not thrown, so a test has to ask for them after
 * CheckAll.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/files.h"
#include "tables/table_rules.h"
#include "tables/table_source.h"

namespace yx {
namespace {

namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

/// A scratch folder of tables.
class TableCompiler : public ::testing::Test {
 protected:
  // Replaces a file of the same name, which lets a loop try one bad text after another.
  void Write(const fs::path& name, std::string_view yaml) {
    fs::create_directories((folder_ / name).parent_path());
    std::ofstream(folder_ / name) << yaml;
  }

  // Must stay above folder_, which is initialised from it; members are built in order of
  // declaration.
  TemporaryFolder scratch_;
  const fs::path folder_ = scratch_.Path();
};

TEST_F(TableCompiler, ReadsTerseRowsFoldersAndColumns) {
  Write("Plot/b.yaml", "- {ID: 1, typeEvent: Battle, Revenge: [3, 4], addXW: 5_000_000_000}");
  // Written second but read first: files of a table's folder are taken by name, so IDs 2 and 3
  // come before the 1 of b.yaml.
  Write("Plot/a.yaml", "- {ID: 2, content: 云, listSelect: [a, b]}\n- {ID: 3}");
  // A table given as columns is as long as its longest one. FirstName has one value and ThirdName
  // two, so the second row gets ID 2, an empty FirstName and 云.
  Write("Name.yaml", "FirstName: [李]\nThirdName: [风, 云]");
  TableSource source(folder_);
  ASSERT_THAT(source.Problems(), IsEmpty());

  const std::vector<PlotDefine>& plots = source.Tables().Plot;
  ASSERT_EQ(plots.size(), 3);
  EXPECT_THAT(plots[0].content, ElementsAre("云"));
  // The file does not set this field: the row with content and choices gets it, the row with a
  // bare ID does not.
  EXPECT_TRUE(plots[0].isHaveEvent);
  EXPECT_FALSE(plots[1].isHaveEvent);
  EXPECT_EQ(plots[2].typeEvent, TypeEvent::Battle);
  EXPECT_EQ(plots[2].Revenge, (Vec2{3, 4}));
  // Underscores may group digits, and the value is too large for 32 bits.
  EXPECT_EQ(plots[2].addXW, 5'000'000'000);
  const NameDefine& name = source.Tables().Name.at(1);
  EXPECT_EQ(std::tuple(name.ID, name.FirstName, name.ThirdName), std::tuple(2, "", "云"));
}

TEST_F(TableCompiler, NamesTheFileLineAndReasonOfBadYaml) {
  const std::pair<std::string, std::string> cases[] = {
      {"yaer: 3", "Plot.yaml:2: unknown field 'yaer'"},
      {"ID: 2", "Plot.yaml:2: ID is given twice"},
      {"addStone: 3000000000", "Plot.yaml:2: addStone: '3000000000' is not a number that fits"},
      {"typeEvent: Fight", "Plot.yaml:2: typeEvent: 'Fight' is not one of its names"},
      {"isHaveEvent: 1", "Plot.yaml:2: isHaveEvent: '1' is neither true nor false"},
      {"AddFrair:\n  - [1, 2]\n  - [1, 2, 3]", "Plot.yaml:4: AddFrair: expected [X, Y]"},
      {"content: {0}", "Plot.yaml:2: content: expected a single value"},
      {"content: a: b", "Plot.yaml:2: illegal map value"},
      {"\n- ID: 1", "Plot.yaml:3: duplicate key 1"},
  };
  for (const auto& [line, problem] : cases) {
    Write("Plot.yaml", "- ID: 1\n  " + line);
    TableSource source(folder_);
    TableRules(source).CheckAll();
    // The other tables are missing here, so CheckAll may report much more; only the expected
    // problem is looked for.
    EXPECT_THAT(source.Problems(), Contains(HasSubstr(problem)));
  }
  Write("Plots.yaml", "");
  EXPECT_THAT(TableSource(folder_).Problems(), Contains(EndsWith("Plots.yaml:1: no table has this name")));
}

TEST_F(TableCompiler, ABrokenRulePointsAtItsValue) {
  fs::copy(InstallFolder() / "table_sources", folder_, fs::copy_options::recursive);
  Write("Plot/zz.yaml", "- ID: 99999999\n  content: 云\n  AddFrair:\n  - [2404, 1]\n  - [7, 1]");
  TableSource source(folder_);
  TableRules(source).CheckAll();
  // An exact match: the shipped tables add no problem of their own, and the good pair raises none.
  EXPECT_THAT(source.Problems(), ElementsAre(EndsWith("zz.yaml:5: 7 names no realm")));
}

// These helpers find a shipped row by what it is, so the cases survive a change of IDs. They
// dereference the result unchecked, so such a row must exist, and the reference is good only until
// the table grows or shrinks.
PlotDefine& Opening(Config& config) { return *std::ranges::find(config.Plot, -1, &PlotDefine::year); }
XianMenDefine& Beast(Config& config) { return *std::ranges::find(config.XianMen, "上古妖兽", &XianMenDefine::Name); }
// Goes from the first deadly plot back through its pid to the plot whose choice leads there.
PlotDefine& DeadlyChoice(Config& config) {
  const int id = std::ranges::find(config.Plot, TypeEvent::Dead, &PlotDefine::typeEvent)->pid;
  return *std::ranges::find(config.Plot, id, &PlotDefine::ID);
}
TreasureDefine& Pill(Config& config) {
  return *std::ranges::find_if(config.Treasure, [](const TreasureDefine& item) { return item.addXW > 0; });
}

// Each case pairs a part of the expected message with a function that breaks the tables in one
// way. The lambdas capture nothing, which lets them convert to plain function pointers. A new rule
// gets its own case here.
TEST(TableRules, RefuseWhatTheGameCannotRunOn) {
  const std::pair<std::string, void (*)(Config&)> cases[] = {
      {"Gods needs at least one row", [](Config& c) { c.Gods.clear(); }},
      {"realm ids must ascend", [](Config& c) { std::swap(c.Period[0], c.Period[1]); }},
      {"the last realm must be 2404", [](Config& c) { c.Period.pop_back(); }},
      {"Life must exceed", [](Config& c) { c.Period[0].Life = c.Vertical[0].ageNewFriar.Y + 20; }},
      {"the weight in", [](Config& c) { c.Period[0].MakePill[0].Y = 0; }},
      {"succPlot is never given {2}", [](Config& c) { c.Period[0].succPlot = "{1}{2}"; }},
      {"no placeholder", [](Config& c) { c.Vertical[0].plotMasterBreak = "{0"; }},
      {"not 100", [](Config& c) { ++c.RootAwakening[0].One; }},
      {"talents are needed", [](Config& c) { c.Talent.resize(9); }},
      {"SecondName", [](Config& c) { c.Name.resize(18); }},
      {"must support more", [](Config& c) { c.Vertical[0].listSelfMenPaiFriarInit = {{2404, 100000}}; }},
      {"a realm above InitPeriod", [](Config& c) { c.Vertical[0].InitPeriod = 2404; }},
      {"exactly one row named", [](Config& c) { Beast(c).Name = "兽"; }},
      {"collides", [](Config& c) { c.XianMen[0].Index = Beast(c).Index * 10 + 9; }},
      {"weakest first", [](Config& c) { std::swap(c.Explore.front(), c.Explore.back()); }},
      {"rank Six", [](Config& c) { Pill(c).rank = RankGoods::Six; }},
      {"addXW must be positive", [](Config& c) { Pill(c).addXW = 0; }},
      {"no equipment of rank",
       [](Config& c) { std::erase_if(c.Treasure, [](auto& item) { return item.ID < 20000; }); }},
      {"needs RecastIDs", [](Config& c) { c.Talisman[1].RecastIDs.clear(); }},
      {"an upgrade must be of a higher rank than Two", [](Config& c) { c.Talisman[0].Rank = RankGoods::Two; }},
      {"its item is of rank Two", [](Config& c) { c.Talisman[1].Rank = RankGoods::Five; }},
      {"a table's events are", [](Config& c) { Opening(c).typeEvent = TypeEvent::MasterBreak; }},
      {"as many follow-ups", [](Config& c) { Opening(c).listEvent.pop_back(); }},
      {"needs a pid", [](Config& c) { Opening(c).listEvent[0] = Opening(c).ID; }},
      {"never end", [](Config& c) { std::ranges::fill(Opening(c).listEvent, Opening(c).ID); }},
      {"never seen", [](Config& c) { Opening(c).isHaveEvent = false; }},
      {"names no rival", [](Config& c) { Opening(c).Revenge.X = c.XianMenMap[0].SelfXianMenID; }},
      {"date later plots by month", [](Config& c) { c.Plot.back().year = 21; }},
      {"year 7 needs a plot", [](Config& c) { std::erase_if(c.Plot, [](auto& plot) { return plot.year == 7; }); }},
      {"the first plot of year 3",
       [](Config& c) { c.Plot[0] = {.ID = 99999999, .year = 3, .isHaveEvent = true, .typeEvent = TypeEvent::Dead}; }},
      {"the effect line must be", [](Config& c) { ++c.Plot.back().addStone; }},
      {"the effect line must be ''", [](Config& c) { Opening(c).content = {"云", "灵石+1"}; }},
      {"repeats without bound", [](Config& c) { c.Plot.push_back({.ID = 99999999, .content = {"云"}}); }},
      {"must follow a choice",
       [](Config& c) {
         // The row has a month of its own and sets no pid, so this death follows no choice.
         c.Plot.push_back({.ID = 99999999, .month = 1, .content = {"云"}, .typeEvent = TypeEvent::Dead});
       }},
      {"the first follow-up", [](Config& c) { std::ranges::reverse(DeadlyChoice(c).listEvent); }},
      {"sells goods",
       [](Config& c) {
         // A negative addStone together with an AddFrair entry makes this a trade, again without a
         // choice before it.
         c.Plot.push_back({.ID = 99999999, .month = 1, .content = {"云"}, .AddFrair = {{2404, 1}}, .addStone = -1});
       }},
      {"takes disciples",
       [](Config& c) { c.Plot.push_back({.ID = 99999999, .month = 1, .content = {"云"}, .countRemoveFrair = 1}); }},
      {"state must be", [](Config& c) { c.Robot[0].state = 0; }},
      {"UIIndex", [](Config& c) { c.Seeking[0].UIIndex = 8; }},
      {"JingShangProDiv", [](Config& c) { c.Vertical[0].JingShangProDiv = 0; }},
      {"month 12", [](Config& c) { c.Vertical[0].monthSettlement = 12; }},
      {"never closes", [](Config& c) { c.Vertical[0].ageShowAuctionDelta = c.Vertical[0].ageShowAuctionDuration + 1; }},
      {"ascends from 21", [](Config& c) { c.Vertical[0].ageShowBoxInit = {20}; }},
  };
  TableSource source(InstallFolder() / "table_sources");
  TableRules(source).CheckAll();
  // Without this, a problem already in the shipped tables could satisfy a case whose rule no
  // longer works.
  ASSERT_THAT(source.Problems(), IsEmpty());

  for (const auto& [problem, spoil] : cases) {
    TableSource spoilt;
    // Each case spoils a fresh copy, so no damage carries over to the next.
    spoilt.Tables() = source.Tables();
    spoil(spoilt.Tables());
    TableRules(spoilt).CheckAll();
    // One change may break several rules, as a removed row leaves references to it dangling, so
    // other problems are allowed.
    EXPECT_THAT(spoilt.Problems(), Contains(HasSubstr(problem)));
  }
}

// The word list is passed in, which keeps the outcome independent of the list used by default.
TEST(TableRules, RefuseASurnameThatMakesAWordWithAGenerationCharacter) {
  TableSource source(InstallFolder() / "table_sources");
  const auto problems = [&](std::vector<NameDefine> names, std::vector<std::string> words) {
    TableSource spoilt;
    spoilt.Tables() = source.Tables();
    for (NameDefine& name : names) {
      // Continues the numbering of the shipped rows, so that an added name does not raise a
      // duplicate or a gap.
      name.ID = static_cast<int>(spoilt.Tables().Name.size()) + 1;
      spoilt.Tables().Name.push_back(std::move(name));
    }
    TableRules(spoilt, std::move(words)).CheckAll();
    return spoilt.Problems();
  };
  // Only 子 is added; the surname 孙 is a shipped one. 李白 is in the list too but raises nothing, so
  // exactly one problem is left.
  EXPECT_THAT(problems({{.SecondName = "子"}}, {"李白", "孙子"}),
              ElementsAre(HasSubstr("孙 and the generation character 子 make 孙子")));
  // A surname may have two characters: 司马 and 光 come from separate rows and still join into the
  // listed word.
  EXPECT_THAT(problems({{.FirstName = "司马"}, {.SecondName = "光"}}, {"司马光"}),
              ElementsAre(HasSubstr("make 司马光")));
  // A surname before a given name's last character, or a generation character before a surname, is no word.
  EXPECT_THAT(problems({{.FirstName = "宁"}, {.ThirdName = "馨"}}, {"宁馨", "德王"}), IsEmpty());
}

}  // namespace
}  // namespace yx
