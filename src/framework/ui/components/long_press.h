#pragma once

#include "engine/core/delegate.h"
#include "engine/templates/template_binder.h"
#include "engine/ui/input.h"

namespace yx {

/// Reports, once per press, that the press has been held for `longTime` real seconds.
class UILongPress : public Component, public PressHandler {
 public:
  WIDGETS(Component, longTime)

  void OnPointerDown(const PointerData& pointer) override;
  void OnPointerUp(const PointerData& pointer) override { isPressing = false; }

  float longTime = 0.1f;
  Action<> LongPressAction;
  float currPressTime = 0;  ///< Left until it fires.
  bool isPressing = false;
  bool isTriggerLongPress = false;

 private:
  void Update() override;
};

}  // namespace yx
