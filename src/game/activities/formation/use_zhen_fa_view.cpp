/*
 * Stores the diagram's id in the sect first, then opens the formation screen and closes the pop-up
 * of the item.
 */
#include "game/activities/formation/use_zhen_fa_view.h"

#include "game/activities/formation/zhen_fa_view.h"
#include "game/model/sect/men_pai.h"

namespace yx {

void UIUseZhenFaView::OnShow() {
  UIItemView::OnShow();
  Ui().btnGiveClick->onClick.SetListener({this, &UIUseZhenFaView::OnClickGive});
}

void UIUseZhenFaView::OnClickGive() {
  Sect().ZhenFaBlueImageID = itemId;
  UIManager::ShowView<UIZhenFaView>();
  Close();
}

}  // namespace yx
