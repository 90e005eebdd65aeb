/*
 * Brings the game to a known screen, either by a new player's taps or from a save written
 * beforehand.
 */
#include "support/game_test.h"

namespace yx {

void GameTest::LaunchToTitle() {
  Launch();
  PassFirstLaunch();
  UntilLoaded("UIStarView");
}

void GameTest::LaunchSave(const RunSetup& setup, const std::function<void()>& adjust) {
  // WriteSave runs an engine of its own on this data folder, so the current one ends first.
  Quit();
  WriteSave(DataFolder(), setup, adjust);
  Relaunch();
  UntilLoaded();
}

void GameTest::PassFirstLaunch() {
  for (const char* button : {"_btnPrivacyOk", "_btnLoginVisitor", "btnAgree"}) {
    Until(button);
    Tap(button);
  }
}

void GameTest::UntilLoaded(std::string_view view) {
  const auto isOpen = [this](std::string_view name) { return std::ranges::count(Views(), name) > 0; };
  const bool loaded = RunUntil([&] {
    // A view that is already open under the loading screen does not count yet.
    return !isOpen("UILoadingView") && (view.empty() ? isOpen("UIMainView") || isOpen("UIStarView") : isOpen(view));
  });
  if (!loaded) throw DriveError("start-up did not end; the screen says " + testing::PrintToString(Texts()));
}

}  // namespace yx
