/*
 * Plays battle results and the ends of a run through their screens, then reads the sect and
 * achievement data behind them. The fixture empties the achievements and fixes the succession
 * tuning, ShowResult opens a result view on the current sect, and Dismiss confirms the pop-up that
 * decides the succession. The tests that show a result open a run first, because the result acts
 * on that run's sect.
 */
#include <gmock/gmock.h>

#include "game/model/player/user_data_manager.h"
#include "game/model/tables.h"
#include "game/sim/battle/battle_result_view.h"
#include "game/sim/run/finish_view.h"
#include "support/main_screen_test.h"

namespace yx {
namespace {

using BattleResult = StaticHelper::BattleResult;

class RunEndTest : public MainScreenTest {
 protected:
  RunEndTest() {
    // Their notices would come between the screens under test.
    EditTables().Achievement.clear();
    EditTables().BuildIndexes();
    // Succession costs this much prestige: 100 pays for it and leaves 0, while 99 is one short and
    // ends the run.
    EditTuning().PrestigeExtends = 100;
    EditTuning().rangeMinusFriar = {5, 10};
  }

  static UserDataManager& Data() { return UserDataManager::Instance(); }
  static void ConquerAll() {
    for (const XianMenDefine* rival : Data().listXianMenShow) {
      // Skipping rivals already on record keeps each conquest from being added twice.
      if (!Sect().IsAttackXianMen(rival->ID)) Sect().AddXianMen(rival->ID, Sect().Month);
    }
  }

  void ShowResult(StaticHelper::BattleInfo outcome, bool isAttacked, std::vector<Vec2> loot = {}) {
    // A dead master leaves the sect before the view opens, so the view meets a sect that already
    // needs an heir.
    if (outcome.result == BattleResult::MasterDead) Sect().RemoveFriar(Sect().GetMaster());
    UIManager::ShowView<UIBattleResultView>(
        {._arrayList = {outcome, loot, "攻打", Data().listXianMenShow.back()->ID, isAttacked}});
    Until("UIBattleResultView");
  }
  void Dismiss(std::string_view popUpTitle) {
    Until("UIComomPopView");
    EXPECT_TRUE(Shows(popUpTitle));
    Tap("buttonConfirm");
  }
};

TEST_F(RunEndTest, AReusedBattleAnimationRunsEachContinuationOnce) {
  std::vector<int> ran;
  // Animation 0 comes twice in a row to reuse it: a continuation left over from its first showing
  // would put an extra 0 in the list.
  for (int animation : {0, 0, 1, 2}) {
    UIManager::ShowView<UIBattleProcessView>(
        {._arrayList = {0, animation, [&ran, animation] { ran.push_back(animation); }}});
    Wait(3);
    EXPECT_THAT(Views(), testing::IsEmpty());
  }
  EXPECT_THAT(ran, testing::ElementsAre(0, 0, 1, 2));
}

TEST_F(RunEndTest, ADefenceReleasesTheTurnAndOnlyAWinShowsLoot) {
  EditTuning().menpaiBearResHurt = "亡{1}轻{2}重{3}{4}";
  OpenRun({}, ConquerAll);
  const TreasureDefine& item = Tables().Treasure.back();
  const auto floats = [&] { return Shows(item.Name + " +7"); };

  ShowResult({BattleResult::Fail}, true, {{item.ID, 7}});
  Tap("btnClose");
  EXPECT_FALSE(RunUntil(floats, 1));
  Until("UIMainView");
  // Reading the flag also resets it, so the check after the win can pass only if the second result
  // sets it again.
  EXPECT_TRUE(std::exchange(Main().MasterDeadTag, false));

  ShowResult({BattleResult::NormalWin, "", 1, 2, 3}, true, {{item.ID, 7}});
  EXPECT_TRUE(Shows("亡1轻2重3"));
  Tap("btnSure");
  EXPECT_TRUE(RunUntil(floats, 1));
  EXPECT_TRUE(Main().MasterDeadTag);
  EXPECT_EQ(Data().achievementData->winTimes, 0) << "a defence conquers nothing";
}

TEST_F(RunEndTest, TheMostCultivatedDiscipleSucceedsAMasterWhoFell) {
  OpenRun({.disciples = 25, .prestige = 100});
  const FriarPtr heir = Sect().listFriar[7];
  // He stands eighth in the list, so it is his cultivation and not his place that makes him the
  // heir.
  heir->xw = 1'000'000;
  ShowResult({BattleResult::MasterDead, "林无涯"}, true);
  Tap("btnSure");
  // The turn stays held until the pop-up is confirmed and the main screen is back.
  EXPECT_FALSE(Main().MasterDeadTag);
  Dismiss("继任掌门成功");
  Until("UIMainView");
  EXPECT_TRUE(Main().MasterDeadTag);
  EXPECT_EQ(Sect().GetMaster(), heir);
  EXPECT_EQ(heir->listTalent, Sect().listTalent);
  EXPECT_EQ(Sect().prestige, 0);
  EXPECT_THAT(Sect().listFriar.size(), testing::AllOf(testing::Ge(20u), testing::Le(23u)));
  EXPECT_TRUE(Shows(heir->name));
}

TEST_F(RunEndTest, AFailedSuccessionEndsTheRunWithoutAWin) {
  // With the rivals already conquered, a win count of 0 shows that the failed succession does not
  // pass for a victory.
  OpenRun({.prestige = 99}, ConquerAll);
  ShowResult({BattleResult::MasterDead, "林无涯"}, false);
  Tap("btnSure");
  Dismiss("继任掌门失败");
  Until("buttonOnce");
  EXPECT_TRUE(Shows("导致掌门死亡"));
  EXPECT_FALSE(TakesTaps("buttonContinue"));
  EXPECT_FALSE(Main().isCanClick);
  EXPECT_EQ(Data().achievementData->winTimes, 0);
}

TEST_F(RunEndTest, TheLastConquestCountsAWinAndTheRunMayGoOn) {
  OpenRun({.year = 77}, ConquerAll);
  ShowResult({BattleResult::NoHurtWin}, false);
  Tap("btnSure");
  Until("buttonContinue");
  EXPECT_EQ(Data().achievementData->winTimes, 1);
  EXPECT_EQ(Data().achievementData->minPassGameAge, 77);
  Tap("buttonContinue");
  Until("UIMainView");
  EXPECT_FALSE(Sect().IsMasterDead);
  EXPECT_EQ(Data().awakeningData->spiritPoint, 0);

  Await(UIManager::OpenView<UIFinishView>({}));
  // Waiting for this button first makes sure the new showing is up before the other button is
  // found missing.
  Until("buttonOnce");
  EXPECT_FALSE(TakesTaps("buttonContinue")) << "the reused screen keeps no offer of its last showing";
}

}  // namespace
}  // namespace yx
