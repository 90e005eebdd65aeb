#pragma once

#include "framework/ui/ui.h"

namespace yx {

class UIEnterWorldChallengeController : public UIController {
 public:
  Ref<Button> buttonCancel, buttonClose, buttonSure;
  Ref<Text> txtContent;
  WIDGETS(UIController, buttonCancel, buttonClose, buttonSure, txtContent)
};

/// Asks whether the player really means to challenge the gods.
class UIEnterWorldChallengeView : public UIViewOf<UIEnterWorldChallengeController> {
 protected:
  void OnShow() override;
};

}  // namespace yx
