/*
 * Carries the shared course of the pop-ups about one stack: wire the buttons, copy the stack's id
 * and count, draw the item. The amount buttons and the typed field all go through SetUseItemNum,
 * so the chosen amount stays in range. A sale that succeeds ends in Finish, which closes the
 * pop-up and then redraws the main screen's figures and the page underneath.
 */
#include "game/activities/items/item_view.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/number_parsing.h"
#include "game/activities/store_house/store_house_view.h"
#include "game/model/sect/men_pai.h"
#include "game/model/tables.h"
#include "game/sim/helpers/ui_helper.h"

namespace yx {

void UIItemView::OnShow() {
  DoAwake();
  const SVec2 stack = Args()._sVec2 ? *Args()._sVec2 : SVec2{};
  InitPanel(stack.X, stack.Y);
}

void UIItemView::DoAwake() {
  Ui().btnClose->onClick.SetListener({this, &UIView::CloseSelf});
  Ui().btn10Click->onClick.SetListener([this] { SetUseItemNum(10); });
  Ui().btn100Click->onClick.SetListener([this] { SetUseItemNum(100); });
  Ui().btnAllClick->onClick.SetListener([this] { SetUseItemNum(itemNum); });
  Ui().btnSellClick->onClick.SetListener({this, &UIItemView::OnClickBtnSell});
  Ui().ifNum->onEndEdit.SetListener({this, &UIItemView::OnInputEditEnd});
}

void UIItemView::InitPanel(int ID, int num) {
  itemId = ID;
  itemNum = num;
  SetUseItemNum(1);
  treasureDefine = Tables().GetTreasureByID(ID);
  Ui().itemCell->ShowItem(treasureDefine);
  Ui().txtDesc->SetText(treasureDefine ? treasureDefine->Desc : "");
  Ui().txtNum->SetText(std::to_string(itemNum));
}

void UIItemView::SetUseItemNum(int amount) {
  // The lower bound is applied last, so it wins for an empty stack. With 7 in the stack, 10
  // becomes 7 and -3 becomes 1; with 0 in it the result is 1.
  setUseItemNum = std::max(std::min(amount, itemNum), 1);
  // Also when the amount is unchanged: the field may hold what was just refused.
  Ui().ifNum->SetTextWithoutNotify(std::to_string(setUseItemNum));
}

// Text that is not a number keeps the previous amount, which is then written back over it.
void UIItemView::OnInputEditEnd(std::string text) { SetUseItemNum(TryParseNumber<int>(text).value_or(setUseItemNum)); }

void UIItemView::OnClickBtnSell() { SellFrom(Sect().listTreasue); }

void UIItemView::SellFrom(SVec2List& stacks) {
  int64_t stones = 0;
  // A refused sale leaves the pop-up open with the amount unchanged.
  if (!Sect().TrySellItem(itemId, setUseItemNum, stacks, stones)) return UIHelper::ShowToast("出售失败");
  Finish(Format("出售成功，获得灵石{0}", stones));
}

void UIItemView::Finish(const std::string& toast) {
  Close();
  if (!toast.empty()) UIHelper::ShowToast(toast);
  UIHelper::RefreshMainUIInfo();
  RefreshCurPage();
}

void UIItemView::RefreshCurPage() {
  if (const auto store = UIManager::GetSingletonView<UIStoreHouseView>()) store->RefreshCurPage();
}

}  // namespace yx
