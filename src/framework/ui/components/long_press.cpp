/*
 * Counts a press down in `Update` and fires once at zero; a release before that stops the
 * countdown.
 */
#include "framework/ui/components/long_press.h"

#include "engine/core/log.h"
#include "engine/time/time.h"

namespace yx {

void UILongPress::OnPointerDown(const PointerData& pointer) {
  isPressing = true;
  isTriggerLongPress = false;
  currPressTime = longTime;
}

void UILongPress::Update() {
  if (!isPressing || isTriggerLongPress) return;
  currPressTime -= Time::Delta(Clock::Real);
  if (currPressTime > 0) return;
  // Makes later updates return early until the next press.
  isTriggerLongPress = true;
  LongPressAction();
  Log::Info("触发长按！");
}

}  // namespace yx
