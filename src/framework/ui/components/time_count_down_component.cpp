/*
 * Runs a countdown from Update, which is idle while timeCount is 0 or less. The Init methods store
 * the callbacks and start the count; ResetTimeCount restarts it with the callbacks already set.
 */
#include "framework/ui/components/time_count_down_component.h"

#include "engine/scene/node.h"
#include "engine/time/time.h"

namespace yx {

void TimeCountDownComponent::Init(float seconds, bool unscaled, Action<> onComplete, Action<float> onSecond) {
  OnTimeCountDownCompelete = std::move(onComplete);
  OnActionOnSecondPass = std::move(onSecond);
  isUnscaledDeltaTime = unscaled;
  ResetTimeCount(seconds);
}

void TimeCountDownComponent::Init(float seconds, bool unscaled, Action<Node*> onComplete, Action<float> onSecond) {
  OnTimeCountDownGoCompelete = std::move(onComplete);
  // Passes the present plain completion back in, so it survives; at the end both are called.
  Init(seconds, unscaled, OnTimeCountDownCompelete, std::move(onSecond));
}

void TimeCountDownComponent::InitSecondsOnFrameCallBack(float seconds, bool unscaled, Action<Node*> onComplete,
                                                        Action<float> onFrame) {
  OnActionOnFramePass = std::move(onFrame);
  OnTimeCountDownGoCompelete = std::move(onComplete);
  isUnscaledDeltaTime = unscaled;
  timeCount = seconds;
  ShowEachFrame();
}

void TimeCountDownComponent::ResetTimeCount(float seconds) {
  timeCount = seconds;
  timeOneSecondCount = 0;
  showSeconds();
}

void TimeCountDownComponent::Dispose() {
  OnTimeCountDownCompelete = nullptr;
  OnTimeCountDownGoCompelete = nullptr;
  // A zero count also keeps Update from reporting or completing again.
  timeCount = timeOneSecondCount = 0;
  GetNode()->Destroy();
}

void TimeCountDownComponent::Update() {
  if (timeCount <= 0) return;
  const float elapsed = Time::Delta(isUnscaledDeltaTime ? Clock::Real : Clock::Game);
  timeCount -= elapsed;
  timeOneSecondCount += elapsed;
  ShowEachFrame();
  // At 0.3 seconds a frame the report comes on the fourth frame, at 1.2, and the gathering starts
  // again from 0.
  if (timeOneSecondCount > 1) {
    timeOneSecondCount = 0;
    showSeconds();
  }
  if (timeCount > 0) return;
  OnTimeCountDownCompelete();
  OnTimeCountDownGoCompelete(GetNode());
  // Comes after the completions, so if one of them restarts the count, this reports the new time.
  showSeconds();
}

}  // namespace yx
