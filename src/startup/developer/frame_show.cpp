/*
 * Shows the frame rate, counted over about a second, and the memory in use, which is read only
 * when its button is pressed.
 */
#include "startup/developer/frame_show.h"

#include "engine/core/format.h"
#include "engine/core/saturate.h"
#include "engine/engine.h"
#include "engine/time/time.h"

namespace yx {

void UIFrameShowComponent::Start() {
  // Until the first second has passed, the target rate stands in for a measured one.
  TextShowFrame->SetText(Format("{0} FPS", Engine::Current().targetFrameRate));
  TextShowMemory->SetText("已使用内存：");
  goPerformance->SetActive(true);
  ButtonOpen->onClick.SetListener({this, &UIFrameShowComponent::OnButtonOpenClick});
  ButtonShowFps->onClick.SetListener({this, &UIFrameShowComponent::OnButtonShowFpsClick});
}

void UIFrameShowComponent::Update() {
  currTime += Time::Delta(Clock::Real);
  ++TimesEachSeconds;
  if (currTime < 1) return;
  // The count was raised above, so the divisor is at least 1. With 80 frames, 10000 / 80 gives
  // 125, shown as 12.5ms.
  const int tenthsOfMillisecond = RoundTo(10000.0 / TimesEachSeconds);
  TextShowFrame->SetText(Format("{0} FPS {1}ms", TimesEachSeconds, tenthsOfMillisecond / 10.0));
  TimesEachSeconds = 0;
  currTime = 0;
}

void UIFrameShowComponent::OnButtonOpenClick() {
  // Uses isClose before it flips: the panel appears if it was closed and hides if it was open.
  goPerformance->SetActive(!isClose);
  isClose = !isClose;
}

void UIFrameShowComponent::OnButtonShowFpsClick() {
  TextShowMemory->SetText(Format("已占用内存：{0}M", GetUseMemory()));
}

}  // namespace yx
