/*
 * Opens the main screen directly on a prepared run and plays it turn by turn. The constructor does
 * the registration and table loading that start-up would do; tables are to be edited before
 * OpenRun builds the run from them.
 */
#include "support/main_screen_test.h"

#include "framework/ui/ui_manager.h"
#include "game/activities/achievements/achievement_manager.h"
#include "game/model/static_helper.h"
#include "monetisation/monetisation_setup.h"
#include "startup/game_types.h"

namespace yx {
namespace {

/// Long enough for an answer's own row to come to rest.
constexpr double kRowSeconds = 0.4;

}  // namespace

MainScreenTest::MainScreenTest() {
  RegisterGameTypes();
  InstallAdsAndAnalytics();
  LoadShippedTables();
}

Config& MainScreenTest::EditTables() { return *StaticHelper::configExcel; }

void MainScreenTest::SetPlots(std::vector<PlotDefine> plots) {
  EditTables().Plot = std::move(plots);
  // The indexes were built from the old plots, so they are made anew.
  EditTables().BuildIndexes();
}

void MainScreenTest::OpenRun(const RunSetup& setup, const std::function<void()>& adjust) {
  BuildRun(setup);
  AchievementManager::Instance().Initilize();
  // Runs after the sect is complete and before the view first reads it.
  if (adjust) adjust();
  Open("UIMainView");
}

UIMainView& MainScreenTest::Main() { return *UIManager::GetSingletonView<UIMainView>(); }

void MainScreenTest::WaitForTurn() {
  ASSERT_TRUE(RunUntil([] {
    // Another view on top also ends the wait, since the main screen may then never become
    // clickable.
    const bool isCovered = UIManager::GetTopView().Get() != &Main();
    return !UIManager::IsInTransition() && (isCovered || Main().isCanClick || Main().IsAwaitingAnswer());
  }));
}

void MainScreenTest::TapTurn() {
  Tap("buttonBGMask");
  WaitForTurn();
}

void MainScreenTest::Answer(std::string_view button) {
  Tap(button);
  Wait(kRowSeconds);
  WaitForTurn();
}

void MainScreenTest::Step(std::string_view button, std::string_view view) {
  Until(button);
  Tap(button);
  Until(view);
}

}  // namespace yx
