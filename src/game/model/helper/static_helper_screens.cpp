#include <algorithm>

#include "engine/scene/node.h"
#include "framework/ui/components/time_count_down_component.h"
#include "framework/ui/ui_manager.h"
#include "game/model/game_toast.h"
#include "game/model/static_helper.h"

namespace yx {
namespace {

TimeCountDownComponent* NewTimer(const std::string& name) {
  return Node::Create("Temp Timer-" + name)->AddComponent<TimeCountDownComponent>();
}

}  // namespace

TimeCountDownComponent* StaticHelper::CreateTimer(float timeCountDown, bool isUnscaledDeltaTime,
                                                  Action<Node*> onComplete, Action<float> onSecond,
                                                  const std::string& TimerName) {
  TimeCountDownComponent* timer = NewTimer(TimerName);
  timer->Init(timeCountDown, isUnscaledDeltaTime, std::move(onComplete), std::move(onSecond));
  return timer;
}

TimeCountDownComponent* StaticHelper::CreateTimerRebackMilliSeconds(float timeCountDown, bool isUnscaledDeltaTime,
                                                                    Action<Node*> onComplete, Action<float> onFrame,
                                                                    const std::string& TimerName) {
  TimeCountDownComponent* timer = NewTimer(TimerName);
  timer->InitSecondsOnFrameCallBack(timeCountDown, isUnscaledDeltaTime, std::move(onComplete), std::move(onFrame));
  return timer;
}

void StaticHelper::ShowAdFailMsg() { ShowGameToast("观影秘籍未就位，请稍后再试"); }

}  // namespace yx
