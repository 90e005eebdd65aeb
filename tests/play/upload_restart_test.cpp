#include <gmock/gmock.h>

#include <tuple>

#include "cloud/resend/retransmission_helper.h"
#include "framework/ui/ui.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"
#include "game/sim/main_screen/main_view.h"
#include "support/game_test.h"
#include "support/scripted_transport.h"

namespace yx {
namespace {

/// A run on the main screen while a tower upload waits in the resend queue and then goes through.
class UploadRestartTest : public GameTest {
 protected:
  static UIMainView& Main() { return *UIManager::GetSingletonView<UIMainView>(); }

  /// Leaves the story its questions, and nothing that could end the run or open a notice.
  static void TameTables() {
    Config& tables = *StaticHelper::configExcel;
    for (PlotDefine& plot : tables.Plot) plot.isHaveEvent = plot.isHaveEvent && plot.typeEvent == TypeEvent::SelectAB;
    for (PeriodDefine& realm : tables.Period) realm.masterChanceDead = 0;
    for (AchievementDefine& goal : tables.Achievement) goal.isGet = true;
    tables.Vertical.front().monthSettlement = 0;
  }

  static auto Glance() { return std::tuple(Sect().Month, Sect().stone, Sect().listFriar.size()); }
};

TEST_F(UploadRestartTest, TheRestartThatASentUploadAsksForWaitsUntilTheTurnIsSettledAndKeepsItsMonth) {
  LaunchSave({.year = 30, .month = 12});
  const std::shared_ptr<ScriptedTransport> cloud = ScriptedTransport::Install();
  TameTables();
  const int saved = Sect().Month;
  // Any function that the cloud takes will do for the queued upload.
  cloud->AnswerOlderFunction("UpLoadEnterRankData", "{}");
  for (int taps = 0; !Main().IsAwaitingAnswer(); ++taps) {
    ASSERT_LT(taps, 1000) << "no question came";
    Tap("buttonBGMask");
    Wait(0.4);
  }
  ASSERT_GT(Sect().Month, saved) << "the last save point is as old as the question";
  RetransmissionHelper::AddData("UpLoadEnterRankData", "{}");
  ASSERT_TRUE(RunUntil([] { return RetransmissionHelper::isSucUpLoad; }, 10));
  Wait(3);
  EXPECT_THAT(Views(), testing::Not(testing::Contains("UIComomPopView"))) << "a question waits";

  Until("buttonSelector1");
  Tap("buttonSelector1");
  Until("UIComomPopView", 10);
  EXPECT_TRUE(Shows("通天塔核心数据上传成功，需要重新进入游戏"));
  EXPECT_TRUE(Main().IsRunSettled());
  const auto played = Glance();
  Tap("buttonConfirm");
  ASSERT_TRUE(RunUntil([this] { return engine->IsQuitting(); }, 10));

  Relaunch();
  UntilLoaded("UIMainView");
  EXPECT_EQ(Glance(), played) << "the quit kept the very month";
}

}  // namespace
}  // namespace yx
