#pragma once

#include <string>

#include "engine/widgets/widgets.h"
#include "framework/ui/view/ui_view.h"

namespace yx {

/// What the alert and the message dialog have in common.
namespace fading_dialog {

/// Fades the group in while the children shrink into place, and gives the seconds that takes.
float FadeIn(CanvasGroup* group, const std::vector<Node*>& children);
float FadeOut(CanvasGroup* group, const std::vector<Node*>& children);
/// A blank title hides the row that its label sits in.
void ShowTitle(Text& label, const std::string& title);

}  // namespace fading_dialog

/// A dialog that fades in and out, and may be open several times at once.
template <class C, class P>
class FadingDialog : public UIViewOf<C, P> {
 public:
  FadingDialog() { this->SetIsSingleton(false); }

 protected:
  float OnShowAnimation() override {
    return fading_dialog::FadeIn(this->Ui().canvasGroup, this->TakeAnimatedChildren());
  }
  float OnCloseAnimation() override {
    return fading_dialog::FadeOut(this->Ui().canvasGroup, this->TakeAnimatedChildren());
  }
};

}  // namespace yx
