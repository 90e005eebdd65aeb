#include <gmock/gmock.h>

#include <functional>
#include <tuple>

#include "cloud/resend/retransmission_helper.h"
#include "framework/ui/ui.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"
#include "game/sim/main_screen/main_view.h"
#include "support/file_size_limit.h"
#include "support/founding_steps.h"
#include "support/game_test.h"

namespace yx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Runs that begin at the launch of the whole game.
class RunContinuity : public GameTest {
 protected:
  static UIMainView& Main() { return *UIManager::GetSingletonView<UIMainView>(); }
  static VerticalDefine& EditTuning() { return StaticHelper::configExcel->Vertical.front(); }

  /// Leaves the story its questions, but nothing that could end the run or open a notice.
  static void TameTables() {
    Config& tables = *StaticHelper::configExcel;
    for (PlotDefine& plot : tables.Plot) plot.isHaveEvent = plot.isHaveEvent && plot.typeEvent == TypeEvent::SelectAB;
    for (PeriodDefine& realm : tables.Period) realm.masterChanceDead = 0;
    for (AchievementDefine& goal : tables.Achievement) goal.isGet = true;
    EditTuning().monthSettlement = 0;
  }

  /// Taps time along, giving every question its first answer, until the condition holds.
  void PlayUntil(const std::function<bool()>& isReached) {
    for (int taps = 0; !isReached(); ++taps) {
      ASSERT_LT(taps, 1000) << "time stands still";
      Tap(Main().IsAwaitingAnswer() && TakesTaps("buttonSelector1") ? "buttonSelector1" : "buttonBGMask");
      Wait(0.4);
    }
  }

  /// Takes from every turn all that would make it wait for the player.
  static void MakeTurnsPlain() {
    TameTables();
    for (PlotDefine& plot : StaticHelper::configExcel->Plot) plot.isHaveEvent = false;
    VerticalDefine& tuning = EditTuning();
    tuning.monthMemberMeeting = tuning.monthAssignTask = tuning.monthExpeditionOut = 0;
    tuning.ageShowGuaJiADInit = {};
    Sect().iMasterBreakSelect = 2;  // The master has put off his breakthrough.
  }

  /// Passes plain months, and dismisses the common pop-up whenever it comes. Gives how often it came.
  int PassPlainMonths(int count) {
    int popUps = 0;
    for (const int until = Sect().Month + count; Sect().Month < until || !Main().isCanClick;) {
      if (TakesTaps("UIComomPopView")) {
        ++popUps;
        EXPECT_TRUE(Shows("存档失败：磁盘已满")) << testing::PrintToString(Texts());
        Tap("buttonConfirm");
        Wait(1);
      }
      if (Sect().Month < until && TakesTaps("buttonBGMask")) Tap("buttonBGMask");
      EXPECT_TRUE(RunUntil([this] { return Main().isCanClick || TakesTaps("UIComomPopView"); }, 10));
    }
    return popUps;
  }

  /// What a player sees of a run at a glance.
  static auto Glance() {
    return std::tuple(Sect().Month, Sect().stone, Sect().listFriar.size(), Sect().GetMaster()->name);
  }

  void FoundNewSect() {
    UntilLoaded("UIStarView");
    Until("buttonEnter");
    Tap("buttonEnter");
    ConfirmNames(*this);
    PickTalents(*this);
  }
};

TEST_F(RunContinuity, ARestartContinuesFromTheLastSavePoint) {
  LaunchToTitle();
  TameTables();
  EditTuning().mainUISaveDataInterval = 1;
  FoundNewSect();
  const std::string master = Sect().GetMaster()->name;
  PlayUntil([] { return Sect().Month == 29; });
  EXPECT_TRUE(Shows("第23年5月"));

  Relaunch();
  UntilLoaded("UIMainView");
  EXPECT_TRUE(Shows("第22年12月"));
  EXPECT_TRUE(Shows(master));
  TameTables();
  PlayUntil([] { return Sect().Month > 24; });
  EXPECT_TRUE(Shows("第23年1月"));
}

TEST_F(RunContinuity, QuittingKeepsTheMonthsPlayedSinceTheLastSavePoint) {
  const std::pair<const char*, std::function<void()>> quits[] = {
      {"the window's close button", [this] { CloseWindow(); }},
      {"the upload pop-up's button",
       [this] {
         ShowPop("数据上传", "通天塔核心数据上传成功，需要重新进入游戏", RetransmissionHelper::QuitGameAction);
         Until("UIComomPopView");
         Tap("buttonConfirm");
         RunUntil([this] { return engine->IsQuitting(); });
       }},
  };
  for (const auto& [way, quit] : quits) {
    SCOPED_TRACE(way);
    LaunchSave({.year = 30, .month = 12});
    MakeTurnsPlain();
    const int saved = Sect().Month;
    PassPlainMonths(5);
    ASSERT_EQ(Sect().Month, saved + 5) << "no save point came";
    const auto played = Glance();
    quit();
    ASSERT_TRUE(engine->IsQuitting());

    Relaunch();
    UntilLoaded("UIMainView");
    EXPECT_EQ(Glance(), played);
    EXPECT_TRUE(Shows(UIMainView::DateText()));
  }
}

TEST_F(RunContinuity, AQuitInTheMiddleOfATurnLetsItEndAndKeepsIt) {
  LaunchSave({.year = 30, .month = 12});
  MakeTurnsPlain();
  Tap("buttonBGMask");
  ASSERT_FALSE(Main().isCanClick) << "the turn runs";
  const int month = Sect().Month;
  CloseWindow();
  ASSERT_TRUE(engine->IsQuitting());

  Relaunch();
  UntilLoaded("UIMainView");
  EXPECT_EQ(Sect().Month, month);
}

TEST_F(RunContinuity, AQuitWhileAQuestionWaitsKeepsTheLastSavePoint) {
  LaunchSave({.year = 30, .month = 12});
  const int saved = Sect().Month;
  TameTables();
  EditTuning().monthAssignTask = 1;
  PlayUntil([] { return !Main().isAssignTaskFinish; });
  ASSERT_GT(Sect().Month, saved);
  CloseWindow();
  ASSERT_TRUE(engine->IsQuitting());

  Relaunch();
  UntilLoaded("UIMainView");
  EXPECT_EQ(Sect().Month, saved);
}

TEST_F(RunContinuity, AFullDiskIsToldOnceAndTheEarlierSaveSurvives) {
  LaunchSave({.year = 30, .month = 12});
  MakeTurnsPlain();
  const int saved = Sect().Month;
  {
    const FileSizeLimit full(0);
    // Across two save points.
    EXPECT_EQ(PassPlainMonths(25), 1);
    EXPECT_EQ(Sect().Month, saved + 25) << "play goes on";
    Quit();
  }
  Relaunch();
  UntilLoaded("UIMainView");
  EXPECT_EQ(Sect().Month, saved);

  MakeTurnsPlain();
  EXPECT_EQ(PassPlainMonths(12), 0) << "the next save point is written";
  Quit();
  Relaunch();
  UntilLoaded("UIMainView");
  EXPECT_EQ(Sect().Month, saved + 12);
}

TEST_F(RunContinuity, ARebirthDuringAnUnansweredOfferLeavesNothingOfTheOldRun) {
  LaunchSave({.year = 30, .month = 12});
  TameTables();
  EditTuning().monthAssignTask = 1;
  PlayUntil([] { return !Main().isAssignTaskFinish; });
  Main().Ui().listFriarBusiness = Sect().listFriar;

  Tap("buttonSettings");
  Until("buttonReborn");
  Tap("buttonReborn");
  Until("UIComomSelectView");
  Tap("buttonConfirm");
  Until("buttonOnce");
  // Kept for reuse however long the way back takes, so that the next run gets this very screen.
  Main().Ui().cacheWhenClosed = true;
  const Ref<UIMainView> oldScreen = &Main();
  Tap("buttonOnce");
  FoundNewSect();
  Wait(2);

  ASSERT_EQ(&Main(), oldScreen.Get());
  EXPECT_TRUE(Shows("第0年"));
  EXPECT_EQ(Main().Ui().transContentPlot->GetComponentInChildren<Button>(), nullptr) << "the log is empty";
  EXPECT_THAT(Main().Ui().listFriarBusiness, IsEmpty());
  PlayUntil([] { return Sect().Year == 3; });
  EXPECT_THAT(Views(), ElementsAre("UIMainView"));
}

}  // namespace
}  // namespace yx
