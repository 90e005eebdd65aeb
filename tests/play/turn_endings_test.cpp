/*
 * Plays single turns that end in a battle, a death, a gift, an expedition's return or the end of
 * the run, and checks what the player is shown and in which order. Tables and plots are mostly
 * edited before a quiet run opens, the callback given to the run then changes the sect's own data,
 * and only after that do the taps begin. A plot's event is not carried out by the tap that tells
 * the plot but by the next one, which is why several tests tap twice before they look for a
 * result.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "framework/ui/ui.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"
#include "kits/ads/ad_kit.h"
#include "support/quiet_run_test.h"

namespace yx {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class TurnEndings : public QuietRunTest {
 protected:
  static void ScheduleEvent(TypeEvent event, int rival = 0) {
    SetPlots({{.ID = 1,
               .month = kFirstMonth,
               .content = {"{0}有难"},
               .isHaveEvent = true,
               .typeEvent = event,
               .idBattle = rival}});
  }
  /// Gives a rival one disciple, whom the player's sect beats without a scratch or cannot beat at all.
  static void SetStrength(MenPai& rival, bool isOverwhelming) {
    // Keeps the first disciple and drops the rest, so the rival must have one already: growing an
    // empty list would add a null pointer, which the next line follows.
    rival.listFriar.resize(1);
    rival.listFriar[0]->EnterPeriod(isOverwhelming ? Tables().Period.back().ID : Tables().Period.front().ID);
    rival.listFriar[0]->xw = isOverwhelming ? 1'000'000'000 : 1;
    // Worked out last, from the realm and xw just set; otherwise the total would still describe
    // the disciples who were dropped.
    rival.totalfightValue = rival.listFriar[0]->GetEmenyFightValue();
  }
  void FightPlotBattle(bool isLost) {
    OpenQuietRun([isLost] {
      MenPai& rival = *UserDataManager::Instance().listMeiPaiMap.at(1);
      SetStrength(rival, isLost);
      // Scheduled from inside the callback because the rival's id is read from the run's own data.
      // Events that need no id can be scheduled before the run opens.
      ScheduleEvent(TypeEvent::Battle, rival.idMenPai);
    });
    TapTurn();
    EXPECT_THAT(Views(), ElementsAre("UIMainView")) << "the battle waits for the next tap";
    TapTurn();
    Until("UIBattleResultView");
  }
  // Checks the title before confirming, so a row of these calls also checks the order in which
  // pop-ups come. The wait lets whatever follows the pop-up begin.
  void Dismiss(std::string_view title) {
    Until("UIComomPopView");
    EXPECT_TRUE(Shows(title)) << title;
    Tap("buttonConfirm");
    Wait(1);
  }
};

TEST_F(TurnEndings, ABattlePlotIsFoughtAtTheNextTapAndTheMonthGoesOnAfterIt) {
  // Gives the month something to ask after the battle: the question that appears once the result
  // is closed shows that the rest of the month was still played.
  EditTuning().monthAssignTask = 1;
  FightPlotBattle(false);
  EXPECT_TRUE(Shows("胜利"));
  EXPECT_FALSE(Main().IsAwaitingAnswer());
  Answer("btnSure");
  EXPECT_TRUE(Main().IsAwaitingAnswer());
  EXPECT_EQ(Sect().Month, kFirstMonth);
}

TEST_F(TurnEndings, ALostBattleWithNobodyLeftEndsTheRun) {
  FightPlotBattle(true);
  Tap("btnSure");
  Dismiss("继任掌门失败");
  Until("UIFinishView");
  EXPECT_FALSE(Main().isCanClick);
}

TEST_F(TurnEndings, ADiscipleSucceedsAMasterWhomAPlotKillsEvenAfterAReward) {
  ScheduleEvent(TypeEvent::Dead);
  // An heir who is ready for a breakthrough would be asked about it first.
  OpenQuietRun([] {
    for (const FriarPtr& friar : Sect().listFriar) friar->xw = 1;
  });
  const FriarPtr founder = Sect().GetMaster();
  TapTurn();
  // The reward row comes between the plot and the tap that carries out its event; the death must
  // still be pending afterwards.
  Await(Main().ContinueRewardPlot("奖"));
  TapTurn();
  Until("UIComomPopView");
  EXPECT_TRUE(Shows(founder->name + "有难"));
  Dismiss("继任掌门成功");
  EXPECT_NE(Sect().GetMaster(), founder);
  EXPECT_TRUE(Shows(Sect().GetMaster()->name));
  TapTurn();
  EXPECT_EQ(Sect().Month, kFirstMonth + 1);
}

TEST_F(TurnEndings, AGiftOfDisciplesPastTheCapIsExplainedInTheLog) {
  for (const int room : {1, 0}) {
    SCOPED_TRACE(room);
    SetPlots({{.ID = 1, .month = kFirstMonth, .content = {"赠徒"}, .AddFrair = {{Tables().Period.front().ID, 1}}}});
    OpenQuietRun([room] {
      MenPai& sect = Sect();
      sect.CalcFriarLimit();
      // Fills the sect to `room` places below its cap. With a cap of 10 and 3 members, room 1 adds
      // 6 and the gift still fits, while room 0 adds 7 and the gift is one too many.
      const int missing = sect.limitFriar - static_cast<int>(sect.listFriar.size()) - room;
      // A failed assertion in a lambda returns from the lambda only; the test itself goes on.
      ASSERT_GE(missing, 0);
      sect.AddMenpaiFriars({{Tables().Period.front().ID, missing}}, sect.GetGameYear());
    });
    TapTurn();
    ASSERT_THAT(Rows(), Contains("赠徒"));
    const bool isTold = std::ranges::any_of(Rows(), [](const std::string& row) { return row.starts_with("门中弟子"); });
    EXPECT_EQ(isTold, room == 0);
  }
}

TEST_F(TurnEndings, AnExpeditionsReturnIsToldInWordsThatFitItsLosses) {
  VerticalDefine& tuning = EditTuning();
  tuning.monthSettlement = 1;
  tuning.plotExploreResNoHurt = "无恙";
  // The placeholders stand side by side so that the row spells out each count: 带伤零一零 is none for
  // {1}, one for {2} and none for {3}.
  tuning.plotExploreResInjured = "带伤{1}{2}{3}";
  tuning.plotExploreResHurt = "折损{1}";
  struct Case {
    double guardsShare;  ///< Of the squad's strength: from a third up a win costs something.
    bool withRecruit;    ///< Whom any blow kills.
    const char* told;
  };
  // The first and the last case share the strength 0.5, so the loss in the last is owed to the
  // recruit alone.
  for (const Case c : {Case{0.5, false, "无恙"}, {0.9, false, "带伤零一零"}, {0.5, true, "折损一"}}) {
    SCOPED_TRACE(c.told);
    OpenQuietRun([c] {
      MenPai& sect = Sect();
      const FriarPtr master = sect.GetMaster();
      master->EnterPeriod(Tables().Period.back().ID);
      master->xw = 1'000'000;
      master->taskType = TypeTask::TaskExplore;
      if (c.withRecruit) {
        sect.listFriar.at(1)->taskType = TypeTask::TaskExplore;
        sect.listFriar.at(1)->xw = 0;
      }
      // The site and its guards are matched by position, each the first of its list.
      sect.idExplore = Tables().Explore.front().ID;
      MenPai& guards = *UserDataManager::Instance().listMeiPaiExplore.front();
      guards.listFriar.resize(1);  // ten blows
      // Comes after the master's realm and xw are set, since it is a share of his strength: if he
      // is worth 1000, the guards are worth 500 at 0.5 and 900 at 0.9.
      guards.totalfightValue = static_cast<int64_t>(static_cast<double>(master->GetFightValue(false)) * c.guardsShare);
    });
    TapTurn();
    EXPECT_THAT(Rows(), Contains(c.told));
  }
}

TEST_F(TurnEndings, TheExpeditionThatKillsTheMasterIsToldAndFloatsNoLoot) {
  EditTuning().monthSettlement = 1;
  EditTuning().plotExploreMasterDead = "一去不返";
  const ExploreDefine& site = Tables().Explore.front();
  const TreasureDefine& prize = Tables().Treasure.back();
  // Makes the prize the site's whole loot, so that its name on the screen would give away loot
  // that floats up.
  EditTables().Explore.front().RobGet = {{prize.ID, 1, 100}};
  OpenQuietRun([&site] {
    Sect().GetMaster()->taskType = TypeTask::TaskExplore;
    Sect().idExplore = site.ID;
    SetStrength(*UserDataManager::Instance().listMeiPaiExplore.front(), true);
  });
  TapTurn();
  EXPECT_THAT(Rows(), Contains("一去不返"));
  // Leaves time for a floating number to appear; checked at once, its absence would prove nothing.
  Wait(0.3);
  EXPECT_FALSE(Shows(prize.Name));
  Dismiss("继任掌门成功");
  EXPECT_NE(Sect().GetMaster(), nullptr);
}

TEST_F(TurnEndings, TheTimeLimitAndASuccessionInOneMonthAreShownInTurn) {
  EditTuning().maxTime = 21;
  OpenQuietRun([] {
    // One tap away from month 12, the last of year 21, where the time limit set above falls. The
    // master's age limit runs out in the same tap.
    Sect().Month = 11;
    Sect().GetMaster()->ageLimit = 1;
  });
  TapTurn();
  Wait(2);
  Dismiss(Tuning().timeOverTitle);
  Dismiss("继任掌门成功");
  Until("UIFinishView");
  EXPECT_TRUE(Shows("万象更新，天地重开。"));
}

TEST_F(TurnEndings, AChestThatPaysDuringASuccessionWaitsItsTurn) {
  OpenQuietRun([] { Sect().isHaveChest = true; });
  Step("btnChest", "UIChestVIew");
  Step("btnPlay", "btnAdClose");
  // A month that was under way when the chest was tapped goes on behind the video.
  Sect().GetMaster()->ageLimit = 1;
  Main().DoBGMaskClick();
  // Outlasts the video by a second, so the chest pays while the succession's pop-up is still open
  // and its own pop-up has to come second.
  Wait(AdKit::kVideoSeconds + 1);
  Dismiss("继任掌门成功");
  Dismiss("恭喜获得");
  EXPECT_THAT(Views(), ElementsAre("UIMainView"));
}

TEST_F(TurnEndings, AScreenThatWasOpenWhenTheMasterDiedDoesNotOutliveTheRun) {
  OpenQuietRun([] {
    // Without prestige the succession fails, whereas the tests that change only the age limit get
    // an heir.
    Sect().prestige = 0;
    Sect().GetMaster()->ageLimit = 1;
    for (AchievementDefine& goal : EditTables().Achievement) goal.isGet = true;
  });
  Tap("buttonBGMask");
  // Follows the turn's tap without a wait, so that the warehouse opens before the succession is
  // announced.
  Tap("buttonWarehouse");
  Dismiss("继任掌门失败");
  ASSERT_THAT(Views(), Contains("UIStoreHouseView"));
  Step("buttonOnce", "UILoadingView");
  Wait(0.5);
  EXPECT_THAT(Views(), ElementsAre("UILoadingView"));
}

TEST_F(TurnEndings, NoMonthPassesInARunThatHasBeenPaidFor) {
  OpenQuietRun([] {
    for (const XianMenDefine* rival : UserDataManager::Instance().listXianMenShow) Sect().AddXianMen(rival->ID, 0);
    for (AchievementDefine& goal : EditTables().Achievement) goal.isGet = true;
  });
  Step("buttonSettings", "SettingView");
  Step("buttonReborn", "UIComomSelectView");
  Step("buttonConfirm", "UIFinishView");
  Step("buttonOnce", "UIEnterSoarView");
  // The main screen lies bare for a moment between the tower's questions.
  UIManager::CloseView("UIEnterSoarView");
  Wait(1);
  TapTurn();
  // Still the month in which a quiet run opens: the tap passed no time.
  EXPECT_EQ(Sect().Month, kFirstMonth - 1);
}

TEST_F(TurnEndings, AClearingPlotEndsTheRun) {
  ScheduleEvent(TypeEvent::Succ);
  OpenQuietRun();
  TapTurn();
  TapTurn();
  Until("UIFinishView");
  EXPECT_TRUE(Shows("恭喜通关"));
  EXPECT_FALSE(Main().isCanClick);
}

}  // namespace
}  // namespace yx
