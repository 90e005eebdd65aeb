#pragma once

#include "support/main_screen_test.h"

namespace yx {

/// A run in which nothing happens but what the test arranges: no plots, no scheduled events, no offers.
class QuietRunTest : public MainScreenTest {
 protected:
  static constexpr int kFirstMonth = 13;  ///< What the first turn of `OpenQuietRun` makes of `MenPai::Month`.

  QuietRunTest();

  /// Opens a solvent sect at the end of its first year of months, whose master has put off his breakthrough.
  void OpenQuietRun(const std::function<void()>& adjust = {});
  /// The texts of the plot log, newest first.
  static std::vector<std::string> Rows();
};

}  // namespace yx
