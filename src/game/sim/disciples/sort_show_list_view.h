#pragma once

#include "framework/ui/ui.h"
#include "game/activities/automation/item_business_base.h"
#include "game/sim/helpers/friar_helper.h"

namespace yx {

/// [the `SortFriarType` in use, an optional `Action<SortFriarType>` that hears the choice]
struct UISortShowListViewParam : UIViewParam {
  ArgList _arrayList;
};

class UISortShowListController : public UIController {
 public:
  Ref<Node> itemParent;
  WIDGETS(UIController, itemParent)
};

class UISortShowListView;

/// The row of one order.
class ItemSortElement : public ItemBusinessBase {
 public:
  int idx = 0;
  Ref<UISortShowListView> uiSortShowList;

  void onClick() override;
};

/// Lets the player choose the order of a list of disciples. The opener does the sorting.
class UISortShowListView : public UIViewOf<UISortShowListController, UISortShowListViewParam> {
 public:
  void OnItemClick(int idx);

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  void RefreshItem(int idx);

  std::vector<Ref<ItemSortElement>> items;
};

}  // namespace yx
