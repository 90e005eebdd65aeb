/*
 * Wires the close button at creation, then fills title and text and rewinds the scroll on show.
 */
#include "framework/ui/dialogs/message_view.h"

namespace yx {

void UIMessageView::OnCreate() { Ui().btnClose->onClick.AddListener({this, &UIView::CloseSelf}); }

void UIMessageView::OnShow() {
  fading_dialog::ShowTitle(*Ui().txtTitle, Args().title);
  Ui().txtContent->SetText(Args().content);
  Ui().scrollRect->ScrollToTop();
}

}  // namespace yx
