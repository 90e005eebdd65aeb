/*
 * Fills the pop-up for one offer from the copy carried in its parameters, so it shows the offer as
 * it was when tapped.
 */
#include "game/activities/auction/auction_item_desc_view.h"

#include "game/model/static_helper.h"
#include "game/model/tables.h"

namespace yx {

void ItemAuctionTreasureDesc::ShowDesc(const CurAuctionTreasure& treasure) {
  const TreasureDefine* row = Tables().GetTreasureByID(treasure.ID);
  ShowItem(row);
  txtNum->SetText(StaticHelper::ToShowNumber(treasure.curPrice));
  // An ID without a table row gives an empty description.
  Desc->SetText(row ? row->Desc : "");
}

void UIAuctionItemDescView::OnShow() {
  Ui().btnClose->onClick.SetListener({this, &UIView::CloseSelf});
  Ui().itemDesc->ShowDesc(Args().curAuctionTreasure);
}

}  // namespace yx
