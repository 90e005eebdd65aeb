#pragma once

#include "framework/ui/ui.h"

namespace yx {

struct UIRedeemCodeGetZhenyuanViewParam : UIViewParam {
  int conut = 0;
};

class UIRedeemCodeGetZhenyuanController : public UIController {
 public:
  WIDGETS(UIController, buttonOK, textNum)

  Ref<Button> buttonOK;
  Ref<Text> textNum;
};

/// Grants the spirit points of a redeem code when the player accepts them.
class UIRedeemCodeGetZhenyuanView
    : public UIViewOf<UIRedeemCodeGetZhenyuanController, UIRedeemCodeGetZhenyuanViewParam> {
 protected:
  void OnShow() override;

 private:
  void Grant();
};

}  // namespace yx
