#pragma once

#include "framework/ui/ui.h"

namespace yx {

class UIRetryConfirmController : public UIController {
 public:
  WIDGETS(UIController, btnContinue, btnGiveUp)

  Ref<Button> btnContinue, btnGiveUp;
};

/// After a verification that did not finish: try it again, or quit.
class UIRetryConfirmView : public UIViewOf<UIRetryConfirmController> {
 protected:
  void OnShow() override;
};

}  // namespace yx
