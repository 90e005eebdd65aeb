/*
 * Runs the sect's yearly business through its views: recruiting, assigning tasks, choosing an
 * expedition site and setting standing orders. Tests open a quiet run, reach a view by a turn plot
 * or through the master's room, press a chain of buttons and compare the disciples' tasks with an
 * expected list. The last test skips the screens and calls the site selection directly.
 */
#include <gmock/gmock.h>

#include "engine/core/format.h"
#include "game/activities/tasks/assign_task_master_room_view.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/tables.h"
#include "support/quiet_run_test.h"

namespace yx {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using enum TypeTask;

class SectAffairs : public QuietRunTest {
 protected:
  static UserDataManager& Data() { return UserDataManager::Instance(); }
  // Keeps the order of listFriar, so position n in an expected list is the disciple at index n.
  static std::vector<TypeTask> Tasks() {
    std::vector<TypeTask> tasks;
    for (const FriarPtr& friar : Sect().listFriar) tasks.push_back(friar->taskType);
    return tasks;
  }
  // Waits for each button before tapping it, because the tap before may have switched the view or
  // changed a label.
  void Press(std::initializer_list<std::string_view> buttons) {
    for (const std::string_view button : buttons) {
      Until(button);
      Tap(button);
    }
  }
};

TEST_F(SectAffairs, TicksAtTheMeetingOutlastTabsAndClosingAndOnlyTheTickedJoin) {
  EditTuning().monthMemberMeeting = 1;
  OpenQuietRun([] { Sect().countPeopleAdd = 100'000'000; });
  FriarList expected = Sect().listFriar;
  TapTurn();
  const FriarList candidates = StaticHelper::listNewFriar;
  ASSERT_GE(candidates.size(), 4u);
  const auto rootOf = [](TypeCleverRoot kind) {
    return std::ranges::find(Tables().CleverRoot, kind, &CleverRootDefine::TypeClever)->ID;
  };
  for (const FriarPtr& candidate : candidates) candidate->idCleverRoot = rootOf(TypeCleverRoot::Five);
  candidates[0]->idCleverRoot = rootOf(TypeCleverRoot::Single);

  Answer("buttonSelector2");
  Step("buttonSelector2", "UIMemberMeetingView");
  // The first tap ticks candidate 2, and the pair on #2 ticks and unticks a neighbour. The
  // single-root filter then shows candidate 0 alone, so selecting all adds just him.
  Press({"btnClick#3", "btnClick#2", "btnClick#2", "单灵根:1人", "全选", "双灵根:0人"});
  // Clearing under a filter that shows nobody must leave both earlier ticks in place; reopening
  // the view then counts 2.
  Press({"全不选", "buttonClose"});
  Step("buttonSelector2", "UIMemberMeetingView");
  EXPECT_TRUE(Shows(Format("2/{0}", candidates.size())));
  Tap("buttonConfirm");
  EXPECT_TRUE(RunUntil([] { return Main().isCanClick; }));
  // New disciples join in the order of their ticks, so candidate 2 comes before candidate 0.
  expected.insert(expected.end(), {candidates[2], candidates[0]});
  EXPECT_EQ(Sect().listFriar, expected);
  EXPECT_EQ(Data().achievementData->recruitDisciplesNum, 2);
}

TEST_F(SectAffairs, TheYearlyAssignmentGivesEachOneTaskAndSendsTheExpedition) {
  EditTuning().monthAssignTask = 1;
  // One month after the assignment, so the second turn tap sends the party out.
  EditTuning().monthExpeditionOut = 2;
  OpenQuietRun([] { Sect().listFriar[5]->taskType = TaskMakePill; });
  TapTurn();
  Step("buttonSelector2", "UIAssignTaskView");
  // Whoever is ticked is missing from the later steps, so the same place holds the next disciple.
  Press({"btnClick#2", "下一步", "btnClick#1", "buttonClose"});
  // The close button leaves the assignment at the business step with its one tick still counted.
  EXPECT_TRUE(Shows("经商任务") && Shows("1/6"));
  Press({"下一步", "下一步", "btnClick#1", "btnClick#2"});
  Step("下一步", "UIExploreDestView");
  EXPECT_TRUE(Shows("当前队伍2人"));
  const ExploreDefine& site = Tables().Explore.at(1);
  Tap(site.Name);
  Press({"buttonOK", "buttonClose"});
  // The site is not tapped on this second visit; the log row at the end names it, so the first
  // choice was kept.
  Step("下一步", "UIExploreDestView");
  Tap("buttonOK");
  // Ticks are only a draft until the final confirmation, so nobody's task has changed yet.
  EXPECT_THAT(Tasks(), ElementsAre(Idle, Idle, Idle, Idle, Idle, TaskMakePill));
  Press({"境界:全部", "化神:0人"});
  // Confirming while the filter shows nobody still applies the ticks made under the other filters.
  Press({"确定"});
  EXPECT_TRUE(RunUntil([] { return Main().isCanClick; }));
  EXPECT_THAT(Tasks(), ElementsAre(TaskPractice, TaskBusiness, TaskExplore, TaskExplore, Idle, TaskMakePill));
  EXPECT_THAT(Views(), ElementsAre("UIMainView"));

  TapTurn();
  EXPECT_THAT(Rows(), Contains(HasSubstr(site.Name)));
}

TEST_F(SectAffairs, TheMasterRoomChangesOneTaskAndLeavesTheInjuredAndTheBusyAlone) {
  OpenQuietRun([] {
    Sect().listFriar[1]->taskType = TaskPractice;
    Sect().listFriar[2]->taskType = Sect().listFriar[3]->taskType = TaskBusiness;
    Sect().listFriar[2]->hurtStatusLastTime = 3;
  });
  Step("buttonMaster", "UIShowMenpaiView");
  Step("buttonBusiness", "UIAssignTaskMasterRoomView");
  Press({"全选", "全不选", "buttonClose"});
  // Closing the business list applies it: disciple 3 is released, while the injured disciple 2
  // keeps his task and disciple 1 his practice.
  EXPECT_THAT(Tasks(), ElementsAre(Idle, TaskPractice, TaskBusiness, Idle, Idle, Idle));

  Step("buttonExplore", "UIAssignTaskMasterRoomView");
  Tap("sliderDisciple");  // Its middle: two of the four.
  // Of six disciples, one practises and one is injured, which leaves four to choose from, and the
  // slider's middle ticks two.
  const FriarList party = TaskList(TaskScreen::MasterRoom, TaskExplore);
  ASSERT_EQ(party.size(), 2u);
  Step("buttonSort", "UISortShowListView");
  Tap("寿元");
  Until("排序：寿元");
  Step("选择地点", "UIExploreDestView");
  Press({"buttonOK", "确定"});
  // Compared without order, because sorting by lifespan may rearrange the party but must not
  // change who is in it.
  EXPECT_THAT(Sect().GetTaskFriars(TaskExplore), testing::UnorderedElementsAreArray(party));
  EXPECT_EQ(Sect().idExplore, Tables().Explore.front().ID);

  Step("buttonExplore", "UIAssignTaskMasterRoomView");
  Press({"全选", "全不选", "确定"});
  // A party of nobody also clears the destination, which had fallen to the first site because none
  // was picked.
  EXPECT_EQ(Sect().idExplore, 0);
  EXPECT_THAT(Tasks(), ElementsAre(Idle, TaskPractice, TaskBusiness, Idle, Idle, Idle));
}

TEST_F(SectAffairs, StandingOrdersAreSavedAtOnceAndSteerTheAutomaticAssignment) {
  EditTuning().monthAssignTask = 1;
  OpenQuietRun([] { Sect().countAssignTask = 2; });
  Step("buttonMaster", "UIShowMenpaiView");
  Tap("buttonTaskAuto");
  Step("businessMatterBtn", "UIBusinessMatterView");
  // Each press switches an order off, except the stable exploring rule, which is selected. With
  // business, practice and pills off, exploring is the one task left. The #1 and #2 labels tell
  // the pill row from the equipment row.
  Press({"杂灵根", "经商", "修炼", "炼丹", "稳固探险", "筑基#1", "化神#2"});
  EXPECT_TRUE(Shows(Tuning().ExploreStableDesc));
  Step("btnClose", "buttonBusiness");
  Step("btnClose", "buttonBGMask");
  TapTurn();
  EXPECT_THAT(Tasks(), testing::Each(TaskExplore));
  EXPECT_NE(Sect().idExplore, 0);

  // The orders were never saved by a button, so finding them after a relaunch shows that each
  // press stored its change. The tables are loaded before the player data.
  EngineTest::Relaunch();
  LoadShippedTables();
  LoadPlayerData();
  const BusinessMatterData& orders = *Data().businessMatterData;
  EXPECT_TRUE(orders.memberMeetingCleverRootFour && !orders.memberMeetingCleverRootFive);
  EXPECT_EQ(orders.exploreType, static_cast<int>(ExploreType::stable));
  EXPECT_THAT(orders.pillUsePeriod, ElementsAre(true, false, true, true, true));
  EXPECT_THAT(orders.equipUsePeriod, ElementsAre(true, true, true, true, false));
}

TEST_F(SectAffairs, EachRuleTakesTheStrongestSiteThatThePartyOutmatchesByItsMargin) {
  BuildRun();
  EditTuning().pecentNoHurtRadio = 4;
  Sect().GetMaster()->taskType = TaskExplore;
  const int64_t party = Sect().GetMaster()->GetFightValue();
  std::vector<MenPaiPtr>& sites = Data().listMeiPaiExplore;
  // Ascending powers around each rule's limit. For a party of 100 they are 1, 20, 33, 99 and 100.
  const std::array<int64_t, 5> powers = {1, party / 5, party / 3, party - 1, party};
  sites.resize(powers.size());
  for (size_t i = 0; i < sites.size(); ++i) sites[i]->totalfightValue = powers[i];

  using enum ExploreType;
  // The order matters, since manual leaves the current site alone: it gives the first site at the
  // start and the site chosen by keep at the end. Radical needs any lead, so it takes 99 and not
  // 100. Keep needs a fourfold lead: 4 x 20 fits into 100, but 4 x 33 does not.
  const std::pair<ExploreType, int> kChoices[] = {{manual, 0}, {radical, 3}, {stable, 2}, {keep, 1}, {manual, 1}};
  for (const auto& [rule, site] : kChoices) {
    Data().businessMatterData->exploreType = static_cast<int>(rule);
    StaticHelper::MatterSelectExploreDest();
    EXPECT_EQ(Sect().idExplore, sites[site]->idMenPai) << EnumName(rule);
  }
}

}  // namespace
}  // namespace yx
