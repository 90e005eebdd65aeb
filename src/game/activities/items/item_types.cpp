/*
 * Enters the classes of the item screens into the component and view registries, each under a
 * string equal to its class name. Components are the cells and list adapters inside a screen;
 * views are the screens and pop-ups themselves. The calls are grouped by screen, and no call uses
 * the result of another.
 */
#include "game/activities/items/item_types.h"

#include "engine/templates/template_registry.h"
#include "framework/ui/view/view_registry.h"
#include "game/activities/auction/auction_item_desc_view.h"
#include "game/activities/auction/auction_view.h"
#include "game/activities/items/cancel_item_view.h"
#include "game/activities/items/use_item_view.h"
#include "game/activities/quick_use/use_item_fast_view.h"
#include "game/activities/store_house/store_house_view.h"
#include "game/activities/talisman/talisman_view.h"

namespace yx {

void RegisterItemTypes() {
  // Registered in its own right besides its subclass ItemStoreNoBG, because the item pop-ups hold
  // a plain ItemCell.
  RegisterComponent<ItemCell>("ItemCell");
  RegisterComponent<ItemStoreNoBG>("ItemStoreNoBG");
  RegisterComponent<LootGridAdapter>("LootGridAdapter");
  RegisterView<UIUseItemView>("UIUseItemView");
  RegisterView<UICancelItemView>("UICancelItemView");

  // The names are typed by hand, so renaming a class leaves its string as it was; change it
  // together with whatever looks the name up.
  RegisterComponent<ItemStore>("ItemStore");
  RegisterComponent<BasicGridAdapter>("BasicGridAdapter");
  RegisterView<UIStoreHouseView>("UIStoreHouseView");

  RegisterComponent<ItemUsePill>("ItemUsePill");
  RegisterComponent<ItemUseEquip>("ItemUseEquip");
  RegisterComponent<ItemUseZhenFa>("ItemUseZhenFa");
  RegisterComponent<ItemUseZhenFaInView>("ItemUseZhenFaInView");
  RegisterComponent<UseItemFastListAdapter>("UseItemFastListAdapter");
  RegisterView<UIUseItemFastView>("UIUseItemFastView");

  RegisterView<UITalismanView>("UITalismanView");

  RegisterComponent<ItemAuctionTreasure>("ItemAuctionTreasure");
  RegisterComponent<ItemAuctionTreasureDesc>("ItemAuctionTreasureDesc");
  RegisterComponent<AuctionGridAdapter>("AuctionGridAdapter");
  RegisterView<UIAuctionView>("UIAuctionView");
  RegisterView<UIAuctionItemDescView>("UIAuctionItemDescView");
}

}  // namespace yx
