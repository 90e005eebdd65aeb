/*
 * Runs an action after a delay, once or repeatedly, in a coroutine whose lambda holds the state by
 * shared pointer. The handle keeps just a weak one, so dropping it stops nothing. The loop ends on
 * Cancel, after a single run, or when the owner is found dead after a delay.
 */
#include "engine/tasks/timer.h"

#include "engine/core/log.h"
#include "engine/tasks/task.h"

namespace yx {

struct Timer::State {
  Lifetime owner;
  double seconds;
  std::function<void()> action;
  Clock clock;
  bool repeats;
  bool pending = true;
  Scope run;
};

Timer Timer::After(const Object* owner, double seconds, std::function<void()> action, Clock clock) {
  return Start(std::make_shared<State>(LifeOf(owner), seconds, std::move(action), clock, false));
}

Timer Timer::Every(const Object* owner, double seconds, std::function<void()> action, Clock clock) {
  return Start(std::make_shared<State>(LifeOf(owner), seconds, std::move(action), clock, true));
}

Timer Timer::Start(std::shared_ptr<State> state) {
  Spawn(&state->run, [state]() -> Task<> {
    while (state->pending) {
      co_await Delay(state->seconds, state->clock);
      if (!state->owner.IsAlive()) break;
      // Set before the action, so that a Cancel from inside it sticks and a single timer no longer
      // counts as pending there.
      state->pending = state->repeats;
      Guarded("a timer failed", state->action);
    }
  });
  Timer timer;
  timer.state_ = state;
  return timer;
}

bool Timer::IsPending() const {
  const auto state = state_.lock();
  return state && state->pending && state->owner.IsAlive();
}

void Timer::Cancel() {
  if (const auto state = state_.lock()) {
    state->pending = false;
    state->run.Cancel();
  }
}

}  // namespace yx
