#pragma once

#include <memory>

#include "engine/ui/input.h"
#include "game/activities/items/item_cell.h"
#include "game/activities/quick_use/injecter.h"

namespace yx {

/// A row of the quick-use list. A tap acts once on its stack, and holding it acts again and again.
class ItemUseBase : public ItemCell, public PressHandler {
 public:
  Ref<Button> buttonItem;
  WIDGETS(ItemCell, buttonItem)

  /// Ends a press that began on the stack shown before, the tap at its release included.
  void UpdateContent(SVec2Ptr stack);

  void OnPointerDown(const PointerData& pointer) override;
  void OnPointerUp(const PointerData& pointer) override { isPress = false; }

 protected:
  void Awake() override;
  void OnDisable() override { isPress = false; }
  /// The stack is not empty.
  virtual void OnButtonItemClick() = 0;
  /// Redraws the count, or refills the list when the stack has run out.
  void AfterUse();

  const TreasureDefine* treasureDefine = nullptr;
  SVec2Ptr item;

 private:
  void Update() override;
  void Act();
  void RefreshNum();

  float CurrTime = 0;  ///< Seconds to the next repeat.
  bool isPress = false;
  bool wasRebound_ = false;  ///< Since the latest press began.
};

/// Feeds one pill to the list's disciple.
class ItemUsePill : public ItemUseBase {
 protected:
  void OnButtonItemClick() override;
};

/// Injects one piece of equipment.
class ItemUseEquip : public ItemUseBase {
 public:
  /// Installed by the talisman's or the formation's screen, whichever was shown last.
  static std::shared_ptr<Injecter> injecter;

 protected:
  void OnButtonItemClick() override;
};

/// Chooses a diagram for the formation; it stays in the store house.
class ItemUseZhenFa : public ItemUseBase {
 protected:
  void OnButtonItemClick() override;
};

/// The formation screen's slot, which shows the chosen diagram. `Icon` holds the icon and its frame.
class ItemUseZhenFaInView : public ItemCell {
 public:
  Ref<Node> Icon;
  WIDGETS(ItemCell, Icon)

  void Show();
};

/// Shows stacks in a list of one kind of quick-use row.
class UseItemFastListAdapter : public ListAdapter<SVec2Ptr, ItemUseBase> {
 public:
  void OnDataRetrieved(SVec2List stacks) { SetItems(std::move(stacks), true); }

 protected:
  void BindCell(ItemUseBase& cell, const SVec2Ptr& stack, int /*index*/) override { cell.UpdateContent(stack); }
};

}  // namespace yx
