/*
 * Draws a stored stack as a grid cell and, on a tap, passes that stack to the pop-up that suits
 * its type.
 */
#include "game/activities/store_house/item_store.h"

#include "game/activities/items/item_view.h"
#include "game/model/tables.h"

namespace yx {

void ItemStore::Awake() { btnClick->onClick.SetListener({this, &ItemStore::OnItemClick}); }

void ItemStore::UpdateContent(SVec2Ptr stack) {
  item = std::move(stack);
  ShowItem(Tables().GetTreasureByID(item->X));
  txtNum->SetText(std::to_string(item->Y));
}

void ItemStore::OnItemClick() {
  // A cell that was never filled has no stack, and an id may have no table row; the tap then does
  // nothing.
  const TreasureDefine* row = item ? Tables().GetTreasureByID(item->X) : nullptr;
  if (!row) return;
  UIManager::ShowView(row->typeTreasure == TypeTreasure::ZhenFa ? "UIUseZhenFaView" : "UIUseItemView",
                      UIUseItemViewParam{._sVec2 = item});
}

}  // namespace yx
