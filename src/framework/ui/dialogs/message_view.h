/*
 * Declares a scrolling message dialog whose parameter carries title and text and whose controller
 * holds the bound widgets; the base supplies the fades and lets several be open at once.
 */
#pragma once

#include <string>

#include "engine/widgets/scroll_view.h"
#include "framework/ui/dialogs/fading_dialog.h"

namespace yx {

struct UIMessageViewParam : UIViewParam {
  std::string title;
  std::string content;
};

class UIMessageViewController : public UIController {
 public:
  WIDGETS(UIController, btnClose, txtTitle, txtContent, scrollRect)

  Ref<Button> btnClose;
  Ref<Text> txtTitle, txtContent;
  Ref<ScrollView> scrollRect;
};

/// A title and a long text that scrolls.
class UIMessageView : public FadingDialog<UIMessageViewController, UIMessageViewParam> {
 protected:
  void OnCreate() override;
  void OnShow() override;
};

}  // namespace yx
