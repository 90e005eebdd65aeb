#pragma once

#include "engine/ui/input.h"

namespace yx {

class Button;

/// Shrinks its button while it is pressed, and plays the click sound. Disable the component to switch it off.
class ButtonEffect : public Component, public PressHandler {
 public:
  void OnPointerDown(const PointerData& pointer) override;
  void OnPointerUp(const PointerData& pointer) override;
  void OnPointerClick(const PointerData& pointer) override;

 protected:
  void Start() override;
  virtual Node* Shrinking() const { return GetNode(); }

 private:
  void TweenScaleTo(float scale);

  Ref<Button> button_;
  bool shrunk_ = false;
};

/// The same for a button that stands for the whole of its parent.
class ParentButtonEffect : public ButtonEffect {
 protected:
  Node* Shrinking() const override;
};

}  // namespace yx
