#pragma once

#include "framework/ui/ui.h"

namespace yx {

class UIEnterSoarController : public UIController {
 public:
  Ref<Button> buttonCancel, buttonClose, buttonSure;
  WIDGETS(UIController, buttonCancel, buttonClose, buttonSure)
};

/// After a won run: offers to place the sect into the tower, or to give it up.
class UIEnterSoarView : public UIViewOf<UIEnterSoarController> {
 protected:
  void OnShow() override;
};

}  // namespace yx
