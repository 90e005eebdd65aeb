/*
 * Gives each difficulty two buttons with the same effect; either one stores the choice through
 * StaticHelper and then moves on to the sect creation screen, which replaces this one.
 */
#include "game/sim/founding/select_difficulty_view.h"

#include "game/model/static_helper.h"
#include "game/sim/founding/founding.h"

namespace yx {

void UISelectDifficultyView::OnShow() {
  for (Button* easy : {Ui().btnEasy, Ui().btnCharEasy}) {
    easy->onClick.SetListener([this] { Choose(StaticHelper::kEasyDifficulty); });
  }
  for (Button* hard : {Ui().btnDiff, Ui().btnCharDiff}) {
    hard->onClick.SetListener([this] { Choose(StaticHelper::kHardDifficulty); });
  }
}

void UISelectDifficultyView::Choose(int difficulty) {
  StaticHelper::SetDifficulty(difficulty);
  Founding::GoOn(*this, "UICreateMenPaiView");
}

}  // namespace yx
