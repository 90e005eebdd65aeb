/*
 * Runs the two-way confirm dialog. ShowSelect packs texts, actions and labels into one argument
 * list by position, and OpenUI reads them back by the same positions, so both must change
 * together. Confirm answers with the action at index 2, the other buttons with the one at index 3.
 */
#include "framework/ui/dialogs/common_select_view.h"

#include "framework/ui/ui_manager.h"

namespace yx {

// Reads the labels before the first show overwrites them, since they are the fallback for later
// shows.
void UIComomSelectView::OnCreate() {
  templateConfirmLabel_ = Ui().textBtnSure->GetText();
  templateCancelLabel_ = Ui().textBtnCancel->GetText();
}

void UIComomSelectView::OnShow() {
  for (Button* button : {Ui().buttonClose, Ui().buttonMask, Ui().buttonCancel}) {
    button->onClick.SetListener({this, &UIComomSelectView::OnButtonCloseClick});
  }
  Ui().buttonConfirm->onClick.SetListener({this, &UIComomSelectView::OnButtonOKClick});
  OpenUI();
}

void UIComomSelectView::OpenUI() {
  const ArgList& args = Args().arrayList;
  UIComomSelectController& ui = Ui();
  ui.textTitle->SetText(args.Text(0));
  ui.textContent->SetText(args.Text(1));
  ui.actionOK = args.Callback(2);
  ui.actionCancel = args.Callback(3);
  ui.textBtnSure->SetText(args.Text(4, templateConfirmLabel_));
  ui.textBtnCancel->SetText(args.Text(5, templateCancelLabel_));
  ui.scrollContent->ScrollToTop();
}

void UIComomSelectView::OnClose() {
  UIView::OnClose();
  Ui().actionOK = Ui().actionCancel = nullptr;
}

void ShowSelect(std::string title, std::string content, Action<> onOK, Action<> onCancel, std::string confirmLabel,
                std::string cancelLabel) {
  // An empty string becomes an empty Arg, which makes OpenUI fall back to the template's label at
  // index 4 or 5.
  const auto label = [](const std::string& text) { return text.empty() ? Arg() : Arg(text); };
  UIManager::ShowView<UIComomSelectView>({.arrayList = {std::move(title), std::move(content), std::move(onOK),
                                                        std::move(onCancel), label(confirmLabel), label(cancelLabel)}});
}

}  // namespace yx
