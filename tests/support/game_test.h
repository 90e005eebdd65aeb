#pragma once

#include "drive/driver.h"
#include "startup/start_game.h"
#include "support/engine_test.h"
#include "support/run_builder.h"

namespace yx {

/// A test that plays the whole game with the commands of `Driver`; one that cannot be carried out throws, which ends
/// the test with its reason. Arrange the platform and the data folder first, then `Launch`.
class GameTest : public EngineTest, protected Driver {
 protected:
  GameTest() : Driver(platform) {}

  using EngineTest::Wait;

  /// Starts the game in the engine that is running.
  void Launch() {
    StartGame(options);
    RunFrames();
  }
  /// Closes the game and starts it again on the same data folder.
  void Relaunch() {
    EngineTest::Relaunch();
    Launch();
  }
  /// From an empty data folder to the title screen, by a new player's taps.
  void LaunchToTitle();
  /// Writes a save (see `WriteSave`) and launches the game on it, up to the main screen; or up to the title screen, if
  /// `adjust` has set `IsMasterDead`.
  void LaunchSave(const RunSetup& setup = {}, const std::function<void()>& adjust = {});
  /// Gives the two consents and logs in as a visitor.
  void PassFirstLaunch();
  /// Runs until the loading screen has given way to that view: by default, to the main or the title screen.
  void UntilLoaded(std::string_view view = {});

  LaunchOptions options;
};

}  // namespace yx
