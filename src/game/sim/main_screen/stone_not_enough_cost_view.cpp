/*
 * Shows the sect's remaining stones beside its monthly cost; both buttons merely close the view,
 * so confirming spends nothing.
 */
#include "game/sim/main_screen/stone_not_enough_cost_view.h"

#include "game/model/sect/men_pai.h"
#include "game/model/tables.h"

namespace yx {

void UIStoneNotEnoughCostView::OnShow() {
  Ui().buttonClose->onClick.SetListener({this, &UIView::CloseSelf});
  Ui().buttonConfirm->onClick.SetListener({this, &UIView::CloseSelf});
  Ui().textContent->SetText(Tuning().TipsContentStoneNotEnoughCost);
  Ui().textStoneRemain->SetText(std::to_string(Sect().GetStone()));
  Ui().textStoneCost->SetText(std::to_string(Sect().GetMonthStoneCost()));
}

}  // namespace yx
