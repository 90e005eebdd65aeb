#pragma once

#include <string>

#include "framework/ui/dialogs/fading_dialog.h"

namespace yx {

class Button;
class ScrollRect;

struct UIMessageViewParam : UIViewParam {
  std::string title;
  std::string content;
};

class UIMessageViewController : public UIController {
 public:
  void Bind(TemplateBinder& binder) override;

  Ref<Button> btnClose;
  Ref<Text> txtTitle, txtContent;
  Ref<ScrollRect> scrollRect;
};

/// A title and a long text that scrolls.
class UIMessageView : public FadingDialog<UIMessageViewController, UIMessageViewParam> {
 protected:
  void OnCreate() override;
  void OnShow() override;
};

}  // namespace yx
