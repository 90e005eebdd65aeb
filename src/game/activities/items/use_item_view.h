#pragma once

#include "game/activities/items/item_view.h"

namespace yx {

class UIUseItemController : public UIItemController {
 public:
  Ref<Button> btnMasterClick, btnGiveClick, btnRandomClick;
  WIDGETS(UIItemController, btnMasterClick, btnGiveClick, btnRandomClick)
};

/// The pop-up of a stored pill or piece of equipment: it goes to the master, a chosen disciple or random ones.
class UIUseItemView : public UIItemViewOf<UIUseItemController> {
 public:
  /// Whether the disciple can take the chosen amount. `isShowInfo` says why not.
  bool CheckIsCanUse(const FriarPtr& friar, bool isShowInfo) const;
  /// The answer of the disciple list.
  void GiveFriar(const FriarPtr& friar);

 protected:
  void OnShow() override;

 private:
  bool IsA(TypeTreasure type) const;
  void OnClickBtnMaster();
  void OnClickGive();
  void OnClickRandomClick();
  FriarList FindRandomPillFriarList() const;
  static FriarList FindRandomEquipFriarList();
};

}  // namespace yx
