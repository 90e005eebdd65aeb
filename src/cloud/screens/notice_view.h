#pragma once

#include "framework/ui/ui.h"

namespace yx {

class UINoticeController : public UIController {
 public:
  WIDGETS(UIController, buttonClose, textTitle, textContent)

  Ref<Button> buttonClose;
  Ref<Text> textTitle, textContent;
};

/// The notice board. It keeps the texts that it has until the backend answers.
class UINoticeView : public UIViewOf<UINoticeController> {
 protected:
  void OnShow() override;

 private:
  Task<> FetchNotice();
};

}  // namespace yx
