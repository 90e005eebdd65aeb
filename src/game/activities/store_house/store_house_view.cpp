/*
 * Shows the stacks under the chosen tab and reports the visit's random gifts on leaving.
 * ShowContentByTab remembers the tag, so RefreshCurPage can redraw the same page later without
 * moving the scroll. Gifts gather in gifts_ until closeSelf hands their text to the main screen.
 */
#include "game/activities/store_house/store_house_view.h"

#include <utility>

#include "framework/services/audio/audio_manager.h"
#include "game/model/sect/men_pai.h"
#include "game/sim/main_screen/main_view.h"

namespace yx {
namespace {

constexpr const char* kAllTag = "All";

// A tag other than these three, "All" included, gives the whole store.
SVec2List StacksUnder(const std::string& tag) {
  if (tag == "Danyao") return Sect().GetItemListByType(TypeTreasure::Pill);
  if (tag == "Baowu") return Sect().GetItemListByType(TypeTreasure::Equip);
  if (tag == "ZhenFa") return Sect().GetItemListByType(TypeTreasure::ZhenFa);
  return Sect().listTreasue;
}

}  // namespace

void UIStoreHouseView::OnShow() {
  Ui().closeBtn->onClick.SetListener({this, &UIStoreHouseView::closeSelf});
  Ui().tabGroup->TurnTabOn(kAllTag);
  Ui().tabGroup->AddTabsClickEvent({this, &UIStoreHouseView::OnTabClick});
  ShowContentByTab(kAllTag);
}

void UIStoreHouseView::OnClose() {
  UIView::OnClose();
  Ui().basicGridAdapter->OnDataRetrieved({});
}

void UIStoreHouseView::OnTabClick(Tab* tab, const PointerData& /*pointer*/) {
  // A tap on the current tab would otherwise play the sound and throw the grid back to the top.
  if (tab->m_Tag == shownTag_) return;
  AudioManager::PlayEffect("buttonClick");
  ShowContentByTab(tab->m_Tag);
}

void UIStoreHouseView::ShowContentByTab(std::string tag) {
  shownTag_ = std::move(tag);
  RefreshCurPage();
  Ui().basicGridAdapter->List().ScrollToTop();
}

void UIStoreHouseView::RefreshCurPage() { Ui().basicGridAdapter->OnDataRetrieved(StacksUnder(shownTag_)); }

void UIStoreHouseView::closeSelf() {
  Close();
  MakeBroadcastReward();
}

void UIStoreHouseView::MakeBroadcastReward() {
  // Taking the report out leaves an empty one behind, so no gift is told again after the next
  // visit.
  const GiftReport gifts = std::exchange(gifts_, {});
  const auto main = UIManager::GetSingletonView<UIMainView>();
  if (main && !gifts.IsEmpty()) Spawn(main->Showing(), main->ContinueRewardPlot(gifts.Text()));
}

}  // namespace yx
