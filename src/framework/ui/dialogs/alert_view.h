#pragma once

#include <string>

#include "engine/widgets/scroll_view.h"
#include "framework/ui/dialogs/fading_dialog.h"

namespace yx {

struct UIAlertViewParam : UIViewParam {
  std::string title;
  std::string content;
  std::string btnConfirmText = "确定";
  std::string btnCancelText = "取消";
  Action<> btnConfirmCallback;
  Action<> btnCancelCallback;
  bool onlyOneButton = false;
  bool showCloseButton = false;
  bool maskInteractable = false;
};

class UIAlertViewController : public UIController {
 public:
  WIDGETS(UIController, btnConfirm, btnCancel, btnClose, scrollContent, txtTitle, txtContent, txtBtnConfirm,
          txtBtnCancel)

  Ref<Button> btnConfirm, btnCancel, btnClose;
  Ref<ScrollView> scrollContent;
  Ref<Text> txtTitle, txtContent, txtBtnConfirm, txtBtnCancel;
};

/// A title, a text and one or two buttons. The close button and the mask dismiss it without an answer.
class UIAlertView : public FadingDialog<UIAlertViewController, UIAlertViewParam> {
 protected:
  void OnShow() override;

 private:
  void CloseOnClick(Button& button, Action<> callback);
};

}  // namespace yx
