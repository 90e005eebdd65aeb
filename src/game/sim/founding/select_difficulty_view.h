#pragma once

#include "framework/ui/ui.h"

namespace yx {

class UISelectDifficultyController : public UIController {
 public:
  Ref<Button> btnEasy, btnCharEasy, btnDiff, btnCharDiff;
  WIDGETS(UIController, btnEasy, btnCharEasy, btnDiff, btnCharDiff)
};

/// Lets a player who has won a run choose how hard the next one is.
class UISelectDifficultyView : public UIViewOf<UISelectDifficultyController> {
 protected:
  void OnShow() override;

 private:
  void Choose(int difficulty);
};

}  // namespace yx
