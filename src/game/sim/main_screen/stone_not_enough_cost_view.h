#pragma once

#include "framework/ui/ui.h"

namespace yx {

class UIStoneNotEnoughCostController : public UIController {
 public:
  WIDGETS(UIController, buttonClose, buttonConfirm, textContent, textStoneRemain, textStoneCost)

  Ref<Button> buttonClose, buttonConfirm;
  Ref<Text> textContent, textStoneRemain, textStoneCost;
};

/// Explains why nobody cultivates: the stones do not cover the month's cost.
class UIStoneNotEnoughCostView : public UIViewOf<UIStoneNotEnoughCostController> {
 protected:
  void OnShow() override;
};

}  // namespace yx
