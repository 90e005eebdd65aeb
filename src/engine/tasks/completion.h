#pragma once

#include <variant>
#include <vector>

#include "engine/tasks/task.h"

namespace yx {

/// A result that someone will supply later: the bridge from a callback to `co_await`, and the way to share one piece of
/// work among waiters that may be cancelled. Copies share the result; only the first outcome given counts.
template <class T = std::monostate>
class Completion {
 public:
  bool IsDone() const { return state_->value || state_->error; }

  /// Resumes the waiters before it returns.
  void Complete(T value = {}) const {
    if (IsDone()) return;
    state_->value.emplace(std::move(value));
    WakeAll();
  }
  void Fail(std::exception_ptr error) const {
    if (IsDone()) return;
    state_->error = std::move(error);
    WakeAll();
  }

  Task<T> Wait() const { return WaitFor(*this); }

 private:
  struct State {
    std::optional<T> value;
    std::exception_ptr error;
    std::vector<std::shared_ptr<tasks::Sleeper>> sleepers;
  };

  static Task<T> WaitFor(Completion completion) {
    State& state = *completion.state_;
    if (!completion.IsDone()) co_await tasks::Wait(state.sleepers.emplace_back(std::make_shared<tasks::Sleeper>()));
    if (state.error) std::rethrow_exception(state.error);
    co_return *state.value;
  }

  void WakeAll() const {
    for (const auto& sleeper : std::exchange(state_->sleepers, {})) sleeper->Wake();
  }

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

/// Runs a task to its end under `owner`, even if the caller that awaits it is cancelled meanwhile.
template <class T>
Task<T> Shielded(const Object* owner, Task<T> task) {
  using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
  const Completion<Value> completion;
  Spawn(owner, [](Task<T> inner, Completion<Value> done) -> Task<> {
    try {
      if constexpr (std::is_void_v<T>) {
        co_await inner;
        done.Complete();
      } else {
        done.Complete(co_await inner);
      }
    } catch (...) {
      done.Fail(std::current_exception());
    }
  }(std::move(task), completion));
  co_return static_cast<T>(co_await completion.Wait());
}

}  // namespace yx
