/*
 * Takes an item off the disciple on the detail screen, either for its own sake or as the first
 * step of a sale. The disciple is fetched from that screen at each click, and without the screen
 * both buttons do nothing. After a success, Finish calls the override of RefreshCurPage, which
 * redraws the disciple's treasures instead of the store house.
 */
#include "game/activities/items/cancel_item_view.h"

#include "game/model/sect/friar.h"
#include "game/model/sect/men_pai.h"
#include "game/sim/disciples/friar_detail_info_view.h"
#include "game/sim/helpers/ui_helper.h"

namespace yx {
namespace {

Ref<UIFriarDetailInfoView> DetailView() { return UIManager::GetSingletonView<UIFriarDetailInfoView>(); }

}  // namespace

void UICancelItemView::OnShow() {
  UIItemView::OnShow();
  Ui().btnCancelClick->onClick.SetListener({this, &UICancelItemView::OnClickBtnCancel});
}

void UICancelItemView::OnClickBtnCancel() {
  if (!DetailView()) return;
  const FriarPtr friar = DetailView()->GetFriar();
  if (!friar || !friar->DismountEquip(treasureDefine, setUseItemNum)) return UIHelper::ShowToast("卸下宝物失败");
  Finish("卸下宝物成功");
}

void UICancelItemView::OnClickBtnSell() {
  if (!DetailView()) return;
  const FriarPtr friar = DetailView()->GetFriar();
  // Taken off first, so that the speed which it gave goes with it.
  if (!friar || !friar->DismountEquip(treasureDefine, setUseItemNum)) return UIHelper::ShowToast("出售失败");
  SellFrom(Sect().listTreasue);
}

void UICancelItemView::RefreshCurPage() {
  if (DetailView()) DetailView()->ShowTreasure();
}

}  // namespace yx
