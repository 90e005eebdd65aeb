/*
 * Shows a result from a positional argument list and keeps the action that confirming runs.
 */
#include "tower/soar/enter_world_result_view.h"

#include "engine/tasks/timer.h"
#include "tower/tower_widgets.h"

namespace yx {
namespace {

constexpr double kCelebrationSeconds = 1;

}  // namespace

void UIEnterWorldResultView::OnShow() {
  UIEnterWorldResultController& ui = Ui();
  ui.buttonSure->onClick.SetListener({this, &UIEnterWorldResultView::Confirm});
  // Closing a result that is not final drops the action, so the contest stays where it was.
  ui.buttonClose->onClick.SetListener([this] { Args().isFinal ? Confirm() : Close(); });
  const ArgList& args = Args().arrayList;
  sureAction = args.Callback(3);
  ui.txtTitle->SetText(args.Text(0));
  ui.txtContent->SetText(args.Text(1));
  ui.imgIcon->SetSprite(args.Text(2));

  const bool celebrates = args.Get<bool>(4);
  // Set in both cases, so the mask is also hidden when nothing is celebrated.
  ui.objMask->SetActive(celebrates);
  if (!celebrates) return;
  PlayOnce(*ui.animSoarSuc, "fx_feishengchenggong");
  Timer::After(Showing(), kCelebrationSeconds, [this] { Ui().objMask->SetActive(false); });
}

}  // namespace yx
