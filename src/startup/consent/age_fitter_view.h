#pragma once

#include "engine/assets/resources.h"
#include "framework/ui/ui.h"

namespace yx {

class UIAgeFitterController : public UIController {
 public:
  WIDGETS(UIController, buttonClose, textContent)

  Ref<Button> buttonClose;
  Ref<Text> textContent;
};

/// The age-rating notice: the same text that the loader shows.
class UIAgeFitterView : public UIViewOf<UIAgeFitterController> {
 protected:
  void OnCreate() override { Ui().textContent->SetText(Resources::ReadText("text/Agreement/Age.txt").value_or("")); }
  void OnShow() override { Ui().buttonClose->onClick.SetListener({this, &UIView::CloseSelf}); }
};

}  // namespace yx
