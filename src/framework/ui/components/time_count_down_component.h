#pragma once

#include "engine/core/delegate.h"
#include "engine/scene/component.h"

namespace yx {

/// Counts seconds down, and reports each frame, each second and the end. Reports carry the seconds that remain.
class TimeCountDownComponent : public Component {
 public:
  /// Each set-up starts the count and makes its first report at once.
  void Init(float seconds, bool unscaled, Action<> onComplete, Action<float> onSecond = {});
  void Init(float seconds, bool unscaled, Action<Node*> onComplete, Action<float> onSecond = {});
  void InitSecondsOnFrameCallBack(float seconds, bool unscaled, Action<Node*> onComplete, Action<float> onFrame);
  /// Starts again, also after the end.
  void ResetTimeCount(float seconds);
  void ShowEachFrame() const { OnActionOnFramePass(timeCount); }
  void showSeconds() const { OnActionOnSecondPass(timeCount); }
  /// Stops without completing, and destroys the node.
  void Dispose();

  Action<float> OnActionOnSecondPass, OnActionOnFramePass;
  Action<> OnTimeCountDownCompelete;
  Action<Node*> OnTimeCountDownGoCompelete;
  float timeCount = 0;
  float timeOneSecondCount = 0;
  bool isUnscaledDeltaTime = false;

 private:
  void Update() override;
};

}  // namespace yx
