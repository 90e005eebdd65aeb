#pragma once

#include "drive/driver.h"
#include "startup/start_game.h"
#include "support/engine_test.h"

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

  LaunchOptions options;
};

}  // namespace yx
