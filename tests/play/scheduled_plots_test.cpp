/*
 * Taps through turns on which a plot is due, answers its question and checks what the plot did to
 * the sect, the master or the log rows. Tuning and table edits come before the run opens, and the
 * function given to OpenQuietRun or OpenRun prepares the sect before the first tap. A tap on the
 * turn button raises the plot, Answer picks an option, and the effect may wait for a further tap.
 */
#include <gmock/gmock.h>

#include "framework/ui/ui.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"
#include "support/quiet_run_test.h"

namespace yx {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class ScheduledPlots : public QuietRunTest {
 protected:
  static Friar& Master() { return *Sect().GetMaster(); }

  /// A chance of 100 always succeeds, and a negative one never.
  void OpenBeforeBreakthrough(int chance, int chanceOfDeath) {
    for (PeriodDefine& realm : EditTables().Period) realm.masterChanceDead = chanceOfDeath;
    EditTuning().optionsMasterBreak = {"现在", "以后"};
    OpenQuietRun([chance] {
      Sect().iMasterBreakSelect = 0;
      Master().EnterPeriod(Tables().Period.front().ID);
      // Must follow EnterPeriod, since the limit is that of the realm he is in; at the limit he is
      // due for a breakthrough.
      Master().xw = Master().GetLimitUpXW();
      Master().chanceBreak = chance;
    });
    // This tap raises the question, so a test goes on with Answer.
    TapTurn();
  }
};

TEST_F(ScheduledPlots, TheMasterBreaksThroughAtTheTapAfterHisAnswer) {
  OpenBeforeBreakthrough(100, 0);
  Answer("现在");
  // The answer alone changes nothing; the next tap carries out the breakthrough, still within the
  // first month.
  EXPECT_EQ(Master().idPeriod, Tables().Period[0].ID);
  TapTurn();
  EXPECT_EQ(Master().idPeriod, Tables().Period[1].ID);
  EXPECT_EQ(Sect().Month, kFirstMonth);
  EXPECT_TRUE(Shows(Tables().Period[1].Name));
}

TEST_F(ScheduledPlots, ABreakthroughThatWasPutOffWaitsForItsButtonAndMayFail) {
  OpenBeforeBreakthrough(-1000, -1);
  Answer("以后");
  TapTurn();
  // Once he has put it off, the tap no longer asks, and the button is the way back to the attempt.
  EXPECT_FALSE(Main().IsAwaitingAnswer());
  Tap("buttonMasterBreak");
  TapTurn();
  // Read just before the tap that makes the attempt, so the difference is exactly the penalty of
  // the first realm.
  const int64_t cultivation = Master().xw;
  TapTurn();
  EXPECT_EQ(Master().idPeriod, Tables().Period[0].ID);
  EXPECT_EQ(Master().xw, cultivation - Tables().Period[0].minusXW);
}

TEST_F(ScheduledPlots, TheLastRealmGetsNeitherAnOfferNorATip) {
  // A limit one past the last realm's ID keeps the veins from holding back a master in that realm,
  // so the missing offer and tip come from the realm itself.
  for (LingMaiDefine& vein : EditTables().LingMai) vein.periodFriarLimit = Tables().Period.back().ID + 1;
  OpenQuietRun([] {
    Sect().iMasterBreakSelect = 0;
    Master().EnterPeriod(Tables().Period.back().ID);
    Master().xw = Master().GetLimitUpXW();
  });
  TapTurn();
  EXPECT_TRUE(Main().isCanClick);
  EXPECT_THAT(Main().listTips, IsEmpty());
}

TEST_F(ScheduledPlots, TheMeetingTakesTheWantedRootsOrNobody) {
  EditTuning().monthMemberMeeting = 1;
  OpenQuietRun([] { Sect().countPeopleAdd = 100'000'000; });
  const size_t before = Sect().listFriar.size();
  TapTurn();
  Answer("buttonSelector1");
  EXPECT_EQ(Sect().listFriar.size(), before);
  EXPECT_TRUE(Main().isCanClick);

  // Skips ahead so that the next tap falls on the meeting month again.
  Sect().Month += 11;
  TapTurn();
  // A copy, so the candidates can still be compared after the meeting has dealt with them.
  FriarList candidates = StaticHelper::listNewFriar;
  ASSERT_GE(candidates.size(), 2u);
  const auto rootOfKind = [](TypeCleverRoot kind) {
    return std::ranges::find(Tables().CleverRoot, kind, &CleverRootDefine::TypeClever)->ID;
  };
  for (const FriarPtr& candidate : candidates) candidate->idCleverRoot = rootOfKind(TypeCleverRoot::Five);
  // One candidate has two roots and the rest have five, a kind the rule below refuses, so exactly
  // one may join.
  candidates[1]->idCleverRoot = rootOfKind(TypeCleverRoot::Two);
  UserDataManager::Instance().businessMatterData->memberMeetingCleverRootFive = false;
  // The second option accepts the meeting, and the first option of the next question leaves the
  // choice to the standing rules.
  Answer("buttonSelector2");
  Answer("buttonSelector1");
  EXPECT_EQ(Sect().listFriar.size(), before + 1);
  EXPECT_THAT(Sect().listFriar, Contains(candidates[1]));
  EXPECT_EQ(UserDataManager::Instance().achievementData->recruitDisciplesNum, 1);
  EXPECT_FALSE(TakesTaps("buttonSelector1"));
}

TEST_F(ScheduledPlots, TheAutomaticAssignmentDealsTheTasksInTurnAndForgetsTheHandPicks) {
  using enum TypeTask;
  EditTuning().monthAssignTask = 1;
  OpenQuietRun([] { Sect().listFriar.resize(3); });
  BusinessMatterData& rules = *UserDataManager::Instance().businessMatterData;
  // With practice and pills off, business and exploring remain and alternate down the list: three
  // disciples get business, exploring, business.
  rules.doTaskPractice = rules.doTaskMakePill = false;
  TapTurn();
  // Stands for picks made by hand earlier; the automatic assignment has to empty this list.
  Main().Ui().listFriarPractice = Sect().listFriar;
  Answer("buttonSelector1");
  std::vector<TypeTask> tasks;
  for (const FriarPtr& friar : Sect().listFriar) tasks.push_back(friar->taskType);
  EXPECT_THAT(tasks, ElementsAre(TaskBusiness, TaskExplore, TaskBusiness));
  EXPECT_THAT(Main().Ui().listFriarPractice, IsEmpty());
}

TEST_F(ScheduledPlots, TheIdleAdOfferIsShownOnceMoreIfNoRowFollowedIt) {
  EditTuning().plotGuaJiAD = "看戏";
  EditTuning().optionsGuaJiAD = {"不看", "看"};
  EditTuning().guaJiADProbability = 0;
  OpenRun({.year = 5}, [] { Sect().IsHaveGuaJiADNum = 2; });
  TapTurn();
  Answer("buttonSelector2");  // The refusal, since the video takes the first button.
  EXPECT_THAT(Views(), ElementsAre("UIMainView"));
  TapTurn();
  EXPECT_THAT(Rows(), ElementsAre("看戏", "看戏"));
  EXPECT_EQ(Sect().Year, 6);
  // No answer comes before this tap, so the repeated offer does not hold up the year a second
  // time.
  TapTurn();
  EXPECT_EQ(Sect().Year, 7);
}

TEST_F(ScheduledPlots, DisciplesWhoDieOfAgeTogetherShareARow) {
  EditTuning().AgeLimitDeadPlot = "{0}卒";
  OpenQuietRun();
  const FriarList disciples = Sect().GetAllFriarNotHaveMaster();
  // The disciple between these two stays young, which shows that the shared row does not depend on
  // the dead being neighbours in the list.
  disciples[0]->ageInit = disciples[2]->ageInit = 100'000;
  TapTurn();
  EXPECT_THAT(Rows(), Contains("弟子" + disciples[0]->name + "卒,弟子" + disciples[2]->name + "卒"));
  EXPECT_EQ(Sect().GetAllFriarNotHaveMaster().size(), disciples.size() - 2);
}

}  // namespace
}  // namespace yx
