#pragma once

#include "game/activities/items/item_cell.h"
#include "game/model/sect/sect_types.h"

namespace yx {

/// A stack in a grid: `<stackcell>` in a template. A tap opens the store house's pop-up for it.
class ItemStore : public ItemCell {
 public:
  Ref<Button> btnClick;
  WIDGETS(ItemCell, btnClick)

  SVec2Ptr item;

  void UpdateContent(SVec2Ptr stack);

 protected:
  void Awake() override;
  virtual void OnItemClick();
};

/// Shows stacks in a recycling grid of `ItemStore` cells.
class BasicGridAdapter : public ListAdapter<SVec2Ptr, ItemStore> {
 public:
  /// The grid stays where it is scrolled to.
  void OnDataRetrieved(SVec2List newItems) { SetItems(std::move(newItems), true); }

 protected:
  void BindCell(ItemStore& cell, const SVec2Ptr& stack, int /*index*/) override { cell.UpdateContent(stack); }
};

}  // namespace yx
