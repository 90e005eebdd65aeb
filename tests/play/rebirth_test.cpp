/*
 * Plays the end of one life and the start of the next through the real screens, from the settings
 * button to the finish screen, the payment and the title. The helpers tap and wait as a player
 * would, while the tests compare the sect and the player's lasting records before and after.
 * Points are on offer once the finish screen is open, but reach the records only when they are
 * taken there.
 */
#include <gmock/gmock.h>

#include <functional>

#include "framework/core/json_mapper.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"
#include "game/sim/run/finish_view.h"
#include "support/founding_steps.h"
#include "support/game_test.h"

namespace yx {
namespace {

class RebirthTest : public GameTest {
 protected:
  static UserDataManager& Data() { return UserDataManager::Instance(); }

  void LeaveTitle() {
    Until("buttonEnter");
    Tap("buttonEnter");
  }
  void PlayFirstYear() {
    // Answers an open question with its first choice and otherwise taps time along. Ten taps are
    // the limit, so a stuck story fails the check below instead of looping forever.
    for (int taps = 0; taps < 10 && Sect().Year == 0; ++taps) {
      Tap(TakesTaps("buttonSelector1") ? "buttonSelector1" : "buttonBGMask");
      Wait(1);
    }
    ASSERT_EQ(Sect().Year, 1);
  }
  /// Ends the run from the settings. Gives the points on offer.
  int GiveUpRun() {
    Until("buttonSettings");
    Tap("buttonSettings");
    Until("buttonReborn");
    Tap("buttonReborn");
    Until("UIComomSelectView");
    Tap("buttonConfirm");
    Until("buttonOnce");
    // Leaves the finish screen open with nothing taken yet, so each test chooses how to take the
    // points and can compare them with what was paid.
    return UIFinishView::GetZhenyuan();
  }
  /// A rebirth may reach a goal, whose notice must be read first.
  void ReadNoticesUntil(std::string_view view) {
    // The condition also acts: it closes a notice through the last button listed, then looks for
    // the wanted view, so several notices in a row are read one by one.
    ASSERT_TRUE(RunUntil([&] {
      if (TakesTaps("UIAchieveTipsView")) Tap(Buttons().back());
      return TakesTaps(view);
    })) << testing::PrintToString(Views());
  }
};

TEST_F(RebirthTest, ANewPlayerFoundsOnceIsPaidOnceAndStartsAgain) {
  LaunchToTitle();
  // The first rebirth earns a notice, behind which the finish screen stays open.
  auto& goals = StaticHelper::configExcel->Achievement;
  // Points into the live table, so lowering checkValue makes the very first rebirth reach this
  // goal.
  const auto goal = std::ranges::find(goals, AchieveConType::Rebirth, &AchievementDefine::AchieveConType);
  ASSERT_NE(goal, goals.end());
  goal->checkValue = 1;
  // As a redeemed code leaves them.
  const int gift = Tables().Treasure.back().ID;
  Sect().AddTreasure(Vec2{gift, 3});
  Sect().AddStone(777, false);
  // The treasures are compared as JSON text, which covers their contents and not just their
  // number. The tests below pick the disciples with index 0 and the stones with index 2.
  const auto holdings = [] {
    return std::tuple(Sect().listFriar.size(), Sect().listXianMen.size(), Sect().stone, Sect().prestige,
                      JsonMapper::ToJson(Sect().listTreasue));
  };
  // Taken after the gifts, so going back from the founding must keep them while undoing what the
  // founding gave. Founding again must then match the first time, with nothing granted twice.
  const auto unfounded = holdings();

  LeaveTitle();
  ConfirmNames(*this);
  const auto founded = holdings();
  Tap("buttonReturn");
  Until("创建门派");
  EXPECT_EQ(holdings(), unfounded);
  Type("inputMenPaiName", "初世宗");
  ConfirmNames(*this);
  EXPECT_EQ(holdings(), founded);
  PickTalents(*this);
  EXPECT_EQ(Sect().NameGuild, "初世宗");
  EXPECT_EQ(Sect().curSelectMapID, 1);
  ASSERT_NE(FindStack(Sect().listTreasue, gift), nullptr);
  PlayFirstYear();

  const int points = GiveUpRun();
  // Held before the tap, so the button can be pressed again directly even when a notice lies over
  // it.
  const Ref<Button> take = UIManager::GetSingletonView<UIFinishView>()->Ui().buttonOnce;
  Tap("buttonOnce");
  // A press that gets in before the achievement's notice covers the screen.
  ASSERT_TRUE(UIManager::GetSingletonView<UIFinishView>());
  take->onClick.Invoke();
  ReadNoticesUntil("UIStarView");
  // Two presses, yet one payment and one rebirth counted.
  EXPECT_EQ(Data().awakeningData->spiritPoint, points);
  EXPECT_EQ(Data().achievementData->rebirthTimes, 1);

  LeaveTitle();
  ConfirmNames(*this);
  PickTalents(*this);
  EXPECT_THAT(Views(), testing::ElementsAre("UIMainView"));
  EXPECT_EQ(Sect().Year, 0);
  EXPECT_EQ(Sect().listFriar.size(), std::get<0>(founded));
  // The first founding was measured with the 777 gift stones included, so the second must come out
  // exactly that much lower.
  EXPECT_EQ(Sect().stone, std::get<2>(founded) - 777) << "the gifts stayed with the first run";
  PlayFirstYear();
}

TEST_F(RebirthTest, AVideoTriplesThePointsAndARestartFindsTheRunOver) {
  LaunchSave(RunSetup::MidGame());
  const int points = GiveUpRun();
  Tap("buttonThreeTimes");
  Until("btnAdClose");
  Tap("btnAdClose");
  Until("buttonThreeTimes");
  // Watching the video pays nothing by itself; the second press of the same button takes the
  // tripled points.
  EXPECT_EQ(Data().awakeningData->spiritPoint, 0);
  Tap("buttonThreeTimes");
  ReadNoticesUntil("UIStarView");

  Relaunch();
  UntilLoaded("UIStarView");
  EXPECT_EQ(Data().awakeningData->spiritPoint, 3 * points);
  EXPECT_EQ(Sect().GetMaster(), nullptr);
}

TEST_F(RebirthTest, TheRebirthButtonAsksFirstAndEveryCancelLeavesTheRunAsItWas) {
  LaunchSave(RunSetup::MidGame());
  // The whole sect as text, so a cancel that changed any saved field would show up in the
  // comparison.
  const std::string run = JsonMapper::ToJson(Sect());
  Tap("buttonSettings");
  Until("buttonReborn");
  const std::pair<const char*, std::function<void()>> cancels[] = {
      {"its cancel button", [this] { Tap("buttonCancel"); }},
      {"its close button", [this] { Tap("buttonClose"); }},
      {"a tap beside it", [this] { TapAt(540, 2000); }},
  };
  for (const auto& [way, cancel] : cancels) {
    SCOPED_TRACE(way);
    Tap("buttonReborn");
    Until("UIComomSelectView");
    EXPECT_TRUE(Shows("确定要结束此世吗"));
    cancel();
    Wait(1);
    // The settings must stay open behind the closed question, since the next round taps the
    // rebirth button again without reopening them.
    EXPECT_THAT(Views(), testing::ElementsAre("SettingView", "UIMainView"));
    EXPECT_EQ(JsonMapper::ToJson(Sect()), run);
  }
  Tap("buttonReborn");
  Until("UIComomSelectView");
  Tap("buttonConfirm");
  Until("buttonOnce");
  EXPECT_THAT(Views(), testing::Contains("UIFinishView"));
}

TEST_F(RebirthTest, AWonRunEndsInTheOfferOfTheTower) {
  LaunchSave(RunSetup::MidGame());
  // Conquers each rival on show that the sect has not beaten yet, which turns giving up into a won
  // run. Those already beaten are skipped, so none is added twice.
  for (const XianMenDefine* rival : Data().listXianMenShow) {
    if (!Sect().IsAttackXianMen(rival->ID)) Sect().AddXianMen(rival->ID, Sect().Month);
  }
  const int points = GiveUpRun();
  Tap("buttonOnce");
  ReadNoticesUntil("UIEnterSoarView");
  EXPECT_EQ(Data().awakeningData->spiritPoint, points);
  // Unlike a lost run, whose master is gone after the payment, a won one is paid and still keeps
  // its sect.
  EXPECT_NE(Sect().GetMaster(), nullptr) << "the tower may still take the sect";
}

}  // namespace
}  // namespace yx
