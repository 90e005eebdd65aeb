/*
 * Fills the dialog from its parameters each time it is shown and wires its three buttons. Each of
 * them closes the dialog, and confirm and cancel pass a callback to run as well.
 */
#include "framework/ui/dialogs/alert_view.h"

namespace yx {

void UIAlertView::OnShow() {
  const UIAlertViewParam& param = Args();
  UIAlertViewController& ui = Ui();
  fading_dialog::ShowTitle(*ui.txtTitle, param.title);
  ui.txtContent->SetText(param.content);
  ui.scrollContent->ScrollToTop();
  ui.txtBtnConfirm->SetText(param.btnConfirmText);
  ui.txtBtnCancel->SetText(param.btnCancelText);
  if (const Node* mask = MaskObject()) mask->GetComponent<Button>()->SetInteractable(param.maskInteractable);
  ui.btnClose->SetActive(param.showCloseButton);
  ui.btnCancel->SetActive(!param.onlyOneButton);

  CloseOnClick(*ui.btnClose, nullptr);
  CloseOnClick(*ui.btnConfirm, param.btnConfirmCallback);
  CloseOnClick(*ui.btnCancel, param.btnCancelCallback);
}

void UIAlertView::CloseOnClick(Button& button, Action<> callback) {
  button.onClick.SetListener([this, &button, callback] {
    // Listeners go first, so another click on this button does nothing; the callback comes last,
    // after Close has been called.
    button.onClick.RemoveAllListeners();
    Close();
    callback();
  });
}

}  // namespace yx
