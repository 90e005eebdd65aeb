#pragma once

#include <string>
#include <vector>

#include "framework/ui/tabs/tabs.h"
#include "framework/ui/ui.h"
#include "game/activities/store_house/gift_report.h"
#include "game/activities/store_house/item_store.h"

namespace yx {

class UIStoreHouseController : public UIController {
 public:
  Ref<Button> closeBtn;
  Ref<TabGroup> tabGroup;
  Ref<BasicGridAdapter> basicGridAdapter;
  WIDGETS(UIController, closeBtn, tabGroup, basicGridAdapter)
};

/// The sect's inventory. A tab reads the store afresh each time that it is drawn, so none shows a stack that is gone.
class UIStoreHouseView : public UIViewOf<UIStoreHouseController> {
 public:
  void RefreshCurPage();
  /// Records one random gift for the line that the plot log gets when the player leaves.
  void AddRewardInfo(int treatrueID, const std::vector<Vec3>& kDisInfo) { gifts_.Add(treatrueID, kDisInfo); }

 protected:
  void OnShow() override;
  void OnClose() override;

 private:
  void OnTabClick(Tab* tab, const PointerData& pointer);
  void ShowContentByTab(std::string tag);
  void closeSelf();
  void MakeBroadcastReward();

  std::string shownTag_;
  GiftReport gifts_;
};

}  // namespace yx
