#pragma once

#include "framework/ui/ui.h"
#include "game/sim/disciples/item_disciple.h"

namespace yx {

class FriarDetaillGridAdapter;

class UIFriarDetailInfoController : public UIController {
 public:
  Ref<FriarPortrait> portrait;
  Ref<Button> buttonClose, buttonAgeAddPill, buttonXWAddPill, buttonBreakAddPill;
  Ref<Text> textName, textPeriod, textTask, textAge, textCleverRoot, textGen, textXW, textBreak, textFight, textHurt;
  Ref<FriarDetaillGridAdapter> uiFriarDetailInfoScrollView;
  void Bind(TemplateBinder& binder) override;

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
  void OfferPills(Button* button, TypePill typePill);

  FriarPtr friar_;
};

}  // namespace yx
