/*
 * Lists the rewards it was opened with and closes itself on the confirm button.
 */
#include "startup/settings/reward_bar_view.h"

namespace yx {

void UIRewardBarView::OnShow() {
  Ui().btnComfirm->onClick.SetListener({this, &UIView::CloseSelf});
  Ui().uiRewardBarScrollView->OnDataRetrieved(Args().lists);
}

}  // namespace yx
