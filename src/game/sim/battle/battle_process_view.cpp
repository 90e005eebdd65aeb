/*
 * Plays one battle animation and then hands control back to the opener. `OnShow` picks a figure
 * and hides the others, and the figure's completion event leads to `OnAnimCompleted`, which closes
 * the view before it runs the continuation.
 */
#include "game/sim/battle/battle_process_view.h"

#include <utility>

#include "engine/core/random.h"

namespace yx {

void UIBattleProcessView::Play(Action<> continuation) {
  UIManager::ShowView<UIBattleProcessView>({._arrayList = {kAnyAnimation, 0, std::move(continuation)}});
}

void UIBattleProcessView::OnShow() {
  const ArgList& args = Args()._arrayList;
  action = args.Callback<>(2);
  // The shorter list sets the limit, so one index fits both figures and names.
  const int count = static_cast<int>(std::min(Ui().spine.size(), Ui().animationNames.size()));
  int animationIndex = args.Get<int>(1);
  if (args.Get<int>(0) == kAnyAnimation || animationIndex < 0 || animationIndex >= count) {
    animationIndex = Random::Shared().Index(count);
  }
  for (Figure* figure : Ui().spine) figure->SetActive(false);
  Figure& played = *Ui().spine.at(animationIndex);
  played.SetActive(true);
  played.onComplete.SetListener({this, &UIBattleProcessView::OnAnimCompleted});
  played.Play(Ui().animationNames[animationIndex]);
}

void UIBattleProcessView::OnAnimCompleted() {
  // Moved into a local first, so the call after `Close` does not read the view's member.
  const Action<> continuation = std::exchange(action, nullptr);
  Close();
  continuation();
}

}  // namespace yx
