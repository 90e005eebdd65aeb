#pragma once

#include <functional>

#include "game/config/config.h"
#include "game/sim/main_screen/main_view.h"
#include "support/game_test.h"
#include "support/run_builder.h"

namespace yx {

/// A game that begins on the main screen of a prepared run, without start-up.
class MainScreenTest : public GameTest {
 protected:
  MainScreenTest();

  /// The tables, for a test that sets its own plots and numbers before it opens the run.
  static Config& EditTables();
  static VerticalDefine& EditTuning() { return EditTables().Vertical.front(); }
  static void SetPlots(std::vector<PlotDefine> plots);

  /// `adjust` may change the sect before the screen opens.
  void OpenRun(const RunSetup& setup = {}, const std::function<void()>& adjust = {});
  static UIMainView& Main();

  /// Runs until the turn has ended, or stands at a question or under another view.
  void WaitForTurn();
  /// Taps the scenery, and waits for the turn.
  void TapTurn();
  /// Taps an answer by its name or label, and waits for the turn.
  void Answer(std::string_view button);
  /// Taps a button as soon as it can be, and waits for the view that it leads to.
  void Step(std::string_view button, std::string_view view);
};

}  // namespace yx
