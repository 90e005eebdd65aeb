/*
 * Runs the auction screen on the offers in the player's auction record. Redraw copies them into
 * the grid, whose cells keep their own copy and place; a tap on buy sends both back to the view,
 * which checks them against the record before taking stones. A watched video replaces the offers
 * through AuctionTreasureHelper, with or without the screen. Purchases and new draws end in a
 * Redraw if the view is there.
 */
#include "game/activities/auction/auction_view.h"

#include <algorithm>
#include <utility>

#include "engine/core/format.h"
#include "game/activities/auction/auction_item_desc_view.h"
#include "game/activities/auction/auction_treasure_helper.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"
#include "game/sim/helpers/ui_helper.h"
#include "monetisation/ads/sdk_helper.h"

namespace yx {
namespace {

AuctionTreasureData& Auction() { return *UserDataManager::Instance().auctionData; }

}  // namespace

// The listeners are set once and read itemLong and index_ when tapped, so a recycled cell acts on
// the offer it was last bound to.
void ItemAuctionTreasure::Awake() {
  btnBuy->onClick.SetListener({this, &ItemAuctionTreasure::BtnBuyOnClick});
  btnClick->onClick.SetListener({this, &ItemAuctionTreasure::OnItemClick});
}

void ItemAuctionTreasure::UpdateContent(const CurAuctionTreasure& offer, int index) {
  itemLong = offer;
  index_ = index;
  const TreasureDefine* row = Tables().GetTreasureByID(offer.ID);
  ShowItem(row);
  txtNum->SetText(StaticHelper::ToShowNumber(offer.curPrice));
  fuliImage->SetActive(offer.isFuli);
  // Here isBought is true while the offer can still be bought and turns false on purchase, hence
  // the negation for the sold mark.
  objSold->SetActive(!offer.isBought);
  // A saved offer may name an item that the tables no longer have.
  btnBuy->SetInteractable(offer.isBought && row);
}

void ItemAuctionTreasure::BtnBuyOnClick() {
  if (const auto view = UIManager::GetSingletonView<UIAuctionView>()) view->Buy(index_, itemLong);
}

void ItemAuctionTreasure::OnItemClick() {
  UIManager::ShowView<UIAuctionItemDescView>({.curAuctionTreasure = itemLong});
}

void UIAuctionView::OnShow() {
  Ui().btnClose->onClick.SetListener({this, &UIView::CloseSelf});
  Ui().btnRefresh->onClick.SetListener(&UIAuctionView::BtnRefreshOnClick);
  Redraw();
  Ui().uiAuctionScrollView->List().ScrollToTop();
}

void UIAuctionView::OnClose() {
  UIView::OnClose();
  UIHelper::RefreshMainUIInfo();
}

// Rebuilds everything from the record, so call it after each change to offers, stones or
// playTimes. The last counts the redraws left, not those used.
void UIAuctionView::Redraw() {
  Ui().btnPlayText->SetText(Format("{0}/{1} ", Auction().playTimes, AuctionTreasureHelper::kRedrawsPerOpening));
  Ui().btnRefresh->SetInteractable(Auction().playTimes > 0);
  Ui().uiAuctionScrollView->OnDataRetrieved(Auction().curAuctionTreasureList);
  Ui().remainTime->SetText(Format("拍卖行剩余时间 {0} 年", AuctionTreasureHelper::ComputeRemainTime()));
  Ui().fuLiChance->SetText(Format("额外的福利物品出现几率增加 {0} %", Auction().fuLiAddProbability));
  Ui().uiMenPaiTopInfoComponent->RefreshUIInfo();
}

void UIAuctionView::Buy(int index, const CurAuctionTreasure& seen) {
  std::vector<CurAuctionTreasure>& offers = Auction().curAuctionTreasureList;
  if (std::cmp_less(index, offers.size())) {
    CurAuctionTreasure& offer = offers[index];
    // The place alone is not enough, since a redraw may have put another offer there. ID and price
    // must both match what the cell showed.
    if (offer.isBought && offer.ID == seen.ID && offer.curPrice == seen.curPrice)
      offer.isBought = !AfterBuyTreasure(offer);
  }
  Redraw();
}

// Returns false without touching the sect when stones are short, so Buy leaves the offer open. A
// price equal to the whole stock is accepted.
bool UIAuctionView::AfterBuyTreasure(const CurAuctionTreasure& offer) {
  if (Sect().GetStone() < offer.curPrice) {
    UIHelper::ShowToast("灵石不足");
    return false;
  }
  Sect().AddTreasure(Vec2{offer.ID, 1});
  Sect().AddStone(-offer.curPrice, true);
  UIHelper::ShowToast("购买成功，扣除灵石" + StaticHelper::ToShowNumber(offer.curPrice));
  return true;
}

void UIAuctionView::BtnRefreshOnClick() {
  // Checked again at the tap, apart from the disabled button.
  if (Auction().playTimes <= 0) return UIHelper::ShowToast("广告次数达到上限");
  SDKHelper::WatchAd([](bool isEarned) { isEarned ? GetReward() : StaticHelper::ShowAdFailMsg(); },
                     SDKHelper::eAdTriggerType::AuctionHouse);
}

void UIAuctionView::GetReward() {
  // The turn is used up here and not at the tap, so a video that fails costs nothing.
  Auction().playTimes = std::max(Auction().playTimes - 1, 0);
  AuctionTreasureHelper::RefreshTreasureList();
  if (const auto view = UIManager::GetSingletonView<UIAuctionView>()) view->Redraw();
}

}  // namespace yx
