/*
 * Opens the automation screen: both the button and the mask close it, and each panel draws its own
 * rows.
 */
#include "game/activities/automation/business_matter_view.h"

namespace yx {

void UIBusinessMatterView::OnShow() {
  Ui().btnClose->onClick.SetListener({this, &UIView::CloseSelf});
  Ui().btnMask->onClick.SetListener({this, &UIView::CloseSelf});
  for (SwitchPanel* panel : Ui().panels) panel->ShowUI();
}

}  // namespace yx
