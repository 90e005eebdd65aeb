#pragma once

#include "game/activities/items/item_view.h"

namespace yx {

class UIUseZhenFaController : public UIItemController {
 public:
  Ref<Button> btnGiveClick;
  WIDGETS(UIItemController, btnGiveClick)
};

/// The pop-up of a stored diagram: sell it, or take it to the formation screen.
class UIUseZhenFaView : public UIItemViewOf<UIUseZhenFaController> {
 protected:
  void OnShow() override;

 private:
  void OnClickGive();
};

}  // namespace yx
