#pragma once

#include "game/activities/items/item_view.h"

namespace yx {

class UICancelItemController : public UIItemController {
 public:
  Ref<Button> btnCancelClick;
  WIDGETS(UIItemController, btnCancelClick)
};

/// The pop-up of an item that the disciple on the detail screen carries: take it off, or sell it.
class UICancelItemView : public UIItemViewOf<UICancelItemController> {
 protected:
  void OnShow() override;
  void OnClickBtnSell() override;
  void RefreshCurPage() override;

 private:
  void OnClickBtnCancel();
};

}  // namespace yx
