/*
 * Shows message pop-ups one after another from a global queue. The show functions push a
 * parameter, and a push onto an empty queue starts the loop that opens the front entry and waits
 * for it to close. Close button, confirm button and mask share one handler, which answers with the
 * action from the third argument.
 */
#include "framework/ui/dialogs/common_pop_view.h"

#include <deque>

#include "engine/core/global.h"
#include "framework/ui/ui_manager.h"

namespace yx {
namespace {

/// The pop-up on screen, then those that wait for it.
using PopQueue = std::deque<UIComomPopParam>;

Task<> ShowInTurn() {
  // The entry stays at the front while its pop-up is open, so a non-empty queue also tells Queue
  // that this loop is running.
  for (PopQueue& queue = Global<PopQueue>(); !queue.empty(); queue.pop_front()) {
    const Ref<UIComomPopView> view = co_await UIManager::OpenView<UIComomPopView>(queue.front());
    co_await WaitUntil([view] { return !view || !view->IsOpen(); });
  }
}

}  // namespace

void UIComomPopView::OnShow() {
  for (Button* button : {Ui().buttonClose, Ui().buttonConfirm, Ui().buttonMask}) {
    button->onClick.SetListener({this, &UIComomPopView::OnButtonCloseClick});
  }
  // The mask still takes the tap, so that it reaches nothing below.
  if (!Args().isClosedByMask) Ui().buttonMask->onClick.RemoveAllListeners();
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

namespace {

void Queue(UIComomPopParam pop) {
  PopQueue& queue = Global<PopQueue>();
  queue.push_back(std::move(pop));
  // Size 1 means the queue was empty and no loop runs. At 2 a loop is already waiting, and a
  // second one would open the front entry again.
  if (queue.size() == 1) Spawn(kApplication, ShowInTurn());
}

}  // namespace

void ShowPop(std::string title, std::string content, Action<> onDismissed) {
  Queue({.arrayList = {std::move(title), std::move(content), std::move(onDismissed)}});
}

void ShowWarning(std::string title, std::string content, Action<> onDismissed) {
  Queue({.arrayList = {std::move(title), std::move(content), std::move(onDismissed)}, .isClosedByMask = false});
}

}  // namespace yx
