#pragma once

#include <string>

#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widgets.h"
#include "framework/ui/view/ui_view.h"

namespace yx {

/// [title, content, optional action that runs when the pop-up is dismissed]
struct UIComomPopParam : UIViewParam {
  ArgList arrayList;
  bool isClosedByMask = true;  ///< A tap beside it dismisses it too.
};

class UIComomPopController : public UIController {
 public:
  WIDGETS(UIController, buttonClose, buttonConfirm, buttonMask, scrollContent, textTitle, textContent)

  Ref<Button> buttonClose, buttonConfirm, buttonMask;
  Ref<ScrollView> scrollContent;
  Ref<Text> textTitle, textContent;
  Action<> actionOK;
};

/// The common message pop-up, for tips, help texts and notices.
class UIComomPopView : public UIViewOf<UIComomPopController, UIComomPopParam> {
 protected:
  void OnShow() override;
  void OnClose() override;

 private:
  void OpenUI();
  void OnButtonCloseClick();
};

/// Opens the common pop-up. `onDismissed` runs whichever way the player dismisses it. There is one pop-up,
/// so while it is in use a later message waits: an action that ends a run must never be replaced.
void ShowPop(std::string title, std::string content, Action<> onDismissed = {});
/// The same pop-up for word that must be read: only its buttons dismiss it, and a tap beside it, such as one meant for
/// the screen below, does nothing.
void ShowWarning(std::string title, std::string content, Action<> onDismissed = {});

}  // namespace yx
