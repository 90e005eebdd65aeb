#include <gmock/gmock.h>

#include "framework/ui/ui.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"
#include "game/sim/main_screen/main_view.h"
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
