#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/input.h"

namespace yx {

/// Makes the node's graphic take taps, adding an invisible one if it has none.
Graphic* EnsureTapTarget(Node* node);

/// Base of the widgets that answer a press. All below it darkens while it is pressed and pales while it is disabled.
class Selectable : public CanvasElement, public PressHandler {
 public:
  bool pressedLook = true, disabledLook = true;

  bool IsInteractable() const { return interactable_; }
  /// A widget that is not interactable still swallows taps. To let them through to a button around it, disable it.
  void SetInteractable(bool interactable) { interactable_ = interactable; }

  void Bind(TemplateBinder& binder) override;
  bool AcceptsPress() const override { return interactable_; }
  void OnPointerDown(const PointerData& pointer) override { pressed_ = true; }
  void OnPointerUp(const PointerData& pointer) override { pressed_ = false; }
  void OnPointerExit(const PointerData& pointer) override { pressed_ = false; }

 protected:
  void Awake() override;
  void OnDisable() override { pressed_ = false; }

 private:
  bool Place(Placement& placement) override;

  bool interactable_ = true, pressed_ = false;
};

}  // namespace yx
