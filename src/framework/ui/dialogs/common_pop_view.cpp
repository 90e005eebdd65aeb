#include "framework/ui/dialogs/common_pop_view.h"

#include "framework/ui/ui_manager.h"

namespace yx {

void UIComomPopView::OnShow() {
  for (Button* button : {Ui().buttonClose, Ui().buttonConfirm, Ui().buttonMask}) {
    button->onClick.SetListener({this, &UIComomPopView::OnButtonCloseClick});
  }
  OpenUI();
}

void UIComomPopView::OpenUI() {
  const ArgList& args = Args().arrayList;
  Ui().textTitle->SetText(args.Text(0));
  Ui().textContent->SetText(args.Text(1));
  Ui().actionOK = args.Callback(2);
  Ui().scrollContent->ScrollToTop();
}

void UIComomPopView::OnButtonCloseClick() { AnswerWith(Ui().actionOK); }

void UIComomPopView::OnClose() {
  UIView::OnClose();
  Ui().actionOK = nullptr;
}

void ShowPop(std::string title, std::string content, Action<> onDismissed) {
  UIManager::ShowView<UIComomPopView>({.arrayList = {std::move(title), std::move(content), std::move(onDismissed)}});
}

}  // namespace yx
