#pragma once

#include "engine/figure/figure.h"
#include "framework/ui/ui.h"

namespace yx {

struct UIEnterWorldResultViewParam : UIViewParam {
  ArgList arrayList;     ///< [title, content, picture key, the action that goes on, optionally true to celebrate]
  bool isFinal = false;  ///< The contest is over and cannot be returned to, so closing confirms too.
};

class UIEnterWorldResultController : public UIController {
 public:
  Ref<Button> buttonClose, buttonSure;
  Ref<Text> txtContent, txtTitle;
  Ref<Image> imgIcon;
  Ref<Figure> animSoarSuc;
  Ref<Node> objMask;
  WIDGETS(UIController, buttonClose, buttonSure, txtContent, txtTitle, imgIcon, animSoarSuc, objMask)
};

/// The result of a fight with a god, or of the whole contest.
class UIEnterWorldResultView : public UIViewOf<UIEnterWorldResultController, UIEnterWorldResultViewParam> {
 protected:
  void OnShow() override;

 private:
  void Confirm() { AnswerWith(std::exchange(sureAction, nullptr)); }

  Action<> sureAction;
};

}  // namespace yx
