#pragma once

#include "framework/ui/ui.h"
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

class ItemSortElement;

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
