/*
 * Fills the confirmation dialog from the tuning text and wires its buttons: two only close it, the
 * third closes it and starts the contest.
 */
#include "tower/soar/enter_world_challenge_view.h"

#include "game/model/tables.h"
#include "tower/babel_tower_manager.h"

namespace yx {

void UIEnterWorldChallengeView::OnShow() {
  for (Button* button : {Ui().buttonCancel, Ui().buttonClose}) button->onClick.SetListener({this, &UIView::CloseSelf});
  Ui().buttonSure->onClick.SetListener([this] {
    Close();
    BabelTowerManager::Instance().EnterWorldBattle();
  });
  Ui().txtContent->SetText(Tuning().enterWorldChallenge);
}

}  // namespace yx
