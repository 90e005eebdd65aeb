#pragma once

#include "framework/ui/ui.h"
#include "game/activities/items/item_cell.h"
#include "game/sim/disciples/item_disciple.h"

namespace yx {

/// One place of the grid of what a disciple carries. A tap on a filled one offers to take the item off or sell it.
class ItemEquipFriarDetailInfoComponent : public ItemCell {
 public:
  Ref<Node> goBgNoInfo, goHaveInfo;
  Ref<Button> btnClick;
  WIDGETS(ItemCell, goBgNoInfo, goHaveInfo, btnClick)

  SVec2Ptr item;  ///< Null for an empty place.

  void UpdateContent(SVec2Ptr entry);

 private:
  void OnClick();
};

/// The grid of carried items and empty places.
class FriarDetaillGridAdapter : public ListAdapter<SVec2Ptr, ItemEquipFriarDetailInfoComponent> {
 public:
  void OnDataRetrieved(SVec2List places) { SetItems(std::move(places), true); }

 protected:
  void BindCell(ItemEquipFriarDetailInfoComponent& cell, const SVec2Ptr& entry, int /*index*/) override {
    cell.UpdateContent(entry);
  }
};

class UIFriarDetailInfoController : public UIController {
 public:
  Ref<FriarPortrait> portrait;
  Ref<Button> buttonClose, buttonAgeAddPill, buttonXWAddPill, buttonBreakAddPill;
  Ref<Text> textName, textPeriod, textTask, textAge, textCleverRoot, textGen, textXW, textBreak, textFight, textHurt;
  Ref<FriarDetaillGridAdapter> uiFriarDetailInfoScrollView;
  WIDGETS(UIController, portrait, buttonClose, buttonAgeAddPill, buttonXWAddPill, buttonBreakAddPill, textName,
          textPeriod, textTask, textAge, textCleverRoot, textGen, textXW, textBreak, textFight, textHurt,
          uiFriarDetailInfoScrollView)

  Ref<ItemDisciple> itemDisciple;  ///< The row that the view was opened from.
};

/// One disciple in full, with pills to give him and the items that he carries.
class UIFriarDetailInfoView : public UIViewOf<UIFriarDetailInfoController> {
 public:
  void SetItemDisciple(ItemDisciple* itemDisciple);
  /// Null until `SetItemDisciple`.
  FriarPtr GetFriar() const { return friar_; }
  /// Redraws what pills and items change.
  void RefreshModityUI(const FriarPtr& fFriar);
  void ShowTreasure();

 protected:
  void OnShow() override;
  void OnClose() override;

 private:
  void ShowUI();

  FriarPtr friar_;
};

}  // namespace yx
