#pragma once

#include <vector>

#include "framework/ui/ui.h"
#include "game/activities/items/item_cell.h"
#include "game/model/player/player_records.h"
#include "game/sim/main_screen/men_pai_top_info.h"

namespace yx {

/// One offer in the auction's grid.
class ItemAuctionTreasure : public ItemCell {
 public:
  Ref<Button> btnClick, btnBuy;
  Ref<Node> fuliImage, objSold;
  WIDGETS(ItemCell, btnClick, btnBuy, fuliImage, objSold)

  void UpdateContent(const CurAuctionTreasure& offer, int index);

 protected:
  void Awake() override;

 private:
  void BtnBuyOnClick();
  void OnItemClick();

  CurAuctionTreasure itemLong;
  int index_ = 0;  ///< Among the current offers.
};

/// Shows offers in a recycling grid.
class AuctionGridAdapter : public ListAdapter<CurAuctionTreasure, ItemAuctionTreasure> {
 public:
  void OnDataRetrieved(std::vector<CurAuctionTreasure> offers) { SetItems(std::move(offers), true); }

 protected:
  void BindCell(ItemAuctionTreasure& cell, const CurAuctionTreasure& offer, int index) override {
    cell.UpdateContent(offer, index);
  }
};

class UIAuctionHouseComponent : public UIController {
 public:
  Ref<AuctionGridAdapter> uiAuctionScrollView;
  Ref<Button> btnClose, btnRefresh;
  Ref<Text> btnPlayText, remainTime, fuLiChance;
  Ref<UIMenPaiTopInfoComponent> uiMenPaiTopInfoComponent;
  WIDGETS(UIController, uiAuctionScrollView, btnClose, btnRefresh, btnPlayText, remainTime, fuLiChance,
          uiMenPaiTopInfoComponent)
};

/// The auction house: each offer can be bought once, and a video draws new ones.
class UIAuctionView : public UIViewOf<UIAuctionHouseComponent> {
 public:
  /// Buys the offer at that place, if it is still the one that the player saw.
  void Buy(int index, const CurAuctionTreasure& seen);

 protected:
  void OnShow() override;
  void OnClose() override;

 private:
  void Redraw();
  static bool AfterBuyTreasure(const CurAuctionTreasure& offer);
  static void BtnRefreshOnClick();
  /// Needs no screen: the video may outlast it.
  static void GetReward();
};

}  // namespace yx
