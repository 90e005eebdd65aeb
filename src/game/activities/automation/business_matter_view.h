#pragma once

#include "framework/ui/view/ui_view.h"
#include "game/activities/automation/switch_panels.h"

namespace yx {

class UIBusinessMatterController : public UIController {
 public:
  WIDGETS(UIController, panels, btnClose, btnMask)

  std::vector<Ref<SwitchPanel>> panels;
  Ref<Button> btnClose, btnMask;
};

/// The player's standing orders for what the sect decides without asking.
class UIBusinessMatterView : public UIViewOf<UIBusinessMatterController> {
 protected:
  void OnShow() override;
};

}  // namespace yx
