#pragma once

#include <string>

#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widgets.h"
#include "framework/ui/view/ui_view.h"

namespace yx {

/// [title, content, then, each optional: OK action, cancel action, confirm label, cancel label]
struct UIComomSelectViewParam : UIViewParam {
  ArgList arrayList;
};

class UIComomSelectController : public UIController {
 public:
  WIDGETS(UIController, buttonClose, buttonConfirm, buttonMask, buttonCancel, scrollContent, textTitle, textContent,
          textBtnSure, textBtnCancel)

  Ref<Button> buttonClose, buttonConfirm, buttonMask, buttonCancel;
  Ref<ScrollView> scrollContent;
  Ref<Text> textTitle, textContent, textBtnSure, textBtnCancel;
  Action<> actionOK, actionCancel;
};

/// The common confirm dialog. Every way out but the confirm button cancels.
class UIComomSelectView : public UIViewOf<UIComomSelectController, UIComomSelectViewParam> {
 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnClose() override;
  void OnClickMaskArea() override { OnButtonCloseClick(); }

 private:
  void OpenUI();
  void OnButtonOKClick() { AnswerWith(Ui().actionOK); }
  void OnButtonCloseClick() { AnswerWith(Ui().actionCancel); }

  std::string templateConfirmLabel_, templateCancelLabel_;
};

/// Opens the common confirm dialog. An empty label stands for the template's own.
void ShowSelect(std::string title, std::string content, Action<> onOK, Action<> onCancel = {},
                std::string confirmLabel = {}, std::string cancelLabel = {});

}  // namespace yx
