#pragma once

#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "engine/time/time.h"

namespace yx {

/// A handle to a call that is due later. The call dies with its owner, not with the handle.
class Timer {
 public:
  static Timer After(const Object* owner, double seconds, std::function<void()> action, Clock clock = Clock::Game);
  static Timer Every(const Object* owner, double seconds, std::function<void()> action, Clock clock = Clock::Game);

  bool IsPending() const;
  void Cancel();

 private:
  struct State;
  static Timer Start(std::shared_ptr<State> state);

  std::weak_ptr<State> state_;
};

}  // namespace yx
