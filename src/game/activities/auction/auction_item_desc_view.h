#pragma once

#include "framework/ui/ui.h"
#include "game/activities/items/item_cell.h"
#include "game/model/player/player_records.h"

namespace yx {

/// An offer in full: the item, its price and its description.
class ItemAuctionTreasureDesc : public ItemCell {
 public:
  Ref<Text> Desc;
  WIDGETS(ItemCell, Desc)

  void ShowDesc(const CurAuctionTreasure& treasure);
};

struct UIAuctionItemDescViewParam : UIViewParam {
  CurAuctionTreasure curAuctionTreasure;
};

class UIAuctionItemDescController : public UIController {
 public:
  Ref<ItemAuctionTreasureDesc> itemDesc;
  Ref<Button> btnClose;
  WIDGETS(UIController, itemDesc, btnClose)
};

/// The pop-up that describes one offer of the auction house.
class UIAuctionItemDescView : public UIViewOf<UIAuctionItemDescController, UIAuctionItemDescViewParam> {
 protected:
  void OnShow() override;
};

}  // namespace yx
