/*
 * Silences the tuning tables in the constructor, before a run is built from them, so that later
 * turns show just what a test adds.
 */
#include "support/quiet_run_test.h"

#include "engine/widgets/widgets.h"
#include "game/sim/plots/item_main_plot.h"

namespace yx {

QuietRunTest::QuietRunTest() {
  SetPlots({});
  VerticalDefine& tuning = EditTuning();
  tuning.monthMemberMeeting = tuning.monthAssignTask = tuning.monthExpeditionOut = tuning.monthSettlement = 0;
  tuning.ageShowGuaJiADInit = tuning.ageShowBoxInit = tuning.ageShowHeavenBoxInit = {};
  tuning.ageShowAuctionInit = tuning.ageShowMonsterInit = {};
  tuning.maxTime = 500;
  tuning.PrestigeExtends = 100;
}

void QuietRunTest::OpenQuietRun(const std::function<void()>& adjust) {
  OpenRun({.stones = 100'000'000, .prestige = 100}, [&] {
    // Set before the test's own adjust, which can therefore override it.
    Sect().iMasterBreakSelect = 2;
    if (adjust) adjust();
  });
}

std::vector<std::string> QuietRunTest::Rows() {
  std::vector<std::string> texts;
  // Reads the rows from the live view, so the main screen must be open.
  for (const ItemMainPlot* row : Main().Ui().transContentPlot->GetComponentsInChildren<ItemMainPlot>()) {
    texts.push_back(row->textContent->PlainText());
  }
  return texts;
}

}  // namespace yx
