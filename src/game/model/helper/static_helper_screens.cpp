/*
 * Gives screens their countdown timers, a test for the topmost sibling and the notice for a failed
 * ad. Each timer is a component on a new node of its own, and the caller gets a plain pointer to
 * it.
 */
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "framework/ui/components/time_count_down_component.h"
#include "framework/ui/view/ui_controller.h"
#include "game/model/game_toast.h"
#include "game/model/static_helper.h"

namespace yx {
namespace {

TimeCountDownComponent* NewTimer(const std::string& name) {
  return Node::Create("Temp Timer-" + name)->AddComponent<TimeCountDownComponent>();
}

/// A closed view stays active while it waits to be reused; only its canvas is off.
bool IsShown(const Node& node) {
  const auto* view = node.GetComponent<UIController>();
  // A node without a view or canvas is judged by its active flag alone.
  return node.IsActive() && (!view || !view->canvas || view->canvas->IsEnabled());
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
  // Differs from CreateTimer only in the Init call, which takes a callback for each frame instead
  // of each second.
  timer->InitSecondsOnFrameCallBack(timeCountDown, isUnscaledDeltaTime, std::move(onComplete), std::move(onFrame));
  return timer;
}

bool StaticHelper::IsLastChild(const Node* node) {
  const Node* parent = node ? node->Parent() : nullptr;
  if (!parent) return false;
  // Walks back from the last child, and the first one shown decides. With children A, B and C
  // where C is hidden, B gives true while A and C give false. A null node or one without a parent
  // is never last.
  for (int i = parent->ChildCount() - 1; i >= 0; --i) {
    if (IsShown(*parent->Child(i))) return parent->Child(i) == node;
  }
  return false;
}

void StaticHelper::ShowAdFailMsg() { ShowGameToast("观影秘籍未就位，请稍后再试"); }

}  // namespace yx
