#include "framework/ui/dialogs/block_view.h"

#include "framework/ui/ui_manager.h"

namespace yx {

bool UIBlockViewController::canAutoHide = true;

namespace {
const ResetAtShutdown kReset(UIBlockViewController::canAutoHide);
}  // namespace

void UIBlockViewController::Close() { UIManager::CloseView<UIBlockView>(); }

void UIBlockViewController::Restart() { timer = globeltimer = 0; }

void UIBlockViewController::Update() {
  const UIView* view = UIManager::GetSingletonView<UIBlockView>();
  if (!view) return;
  if (timer > IntervalTime) {
    positionNew.z = std::remainder(turnSp->LocalRotation() + positionoffset.z, 360.f);
    turnSp->SetLocalRotation(positionNew.z);
    timer = 0;
  }
  timer += Time::Delta();
  if (!canAutoHide) return;
  // A blocker that takes no taps is either closing already, or about to be shown with its timers reset.
  if (globeltimer > AutoHideTime && view->TakesTaps()) Close();
  globeltimer += Time::Delta();
}

}  // namespace yx
