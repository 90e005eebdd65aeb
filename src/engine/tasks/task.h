#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/object.h"
#include "engine/time/time.h"

namespace yx {

template <class T = void>
class Task;

namespace tasks {

/// What the scheduler knows of a coroutine, whatever its result.
struct Promise {
  std::coroutine_handle<> self;
  Promise* awaiter = nullptr;
  Lifetime owner;        ///< Of the outermost task of a chain.
  bool dropped = false;  ///< Its `Task` went away before it ended.
  bool errorSeen = false;
  std::exception_ptr error;

  struct FinalAwaiter {
    Promise& promise;
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<>) noexcept;
    void await_resume() noexcept {}
  };

  ~Promise();
  std::suspend_never initial_suspend() noexcept { return {}; }
  FinalAwaiter final_suspend() noexcept { return {*this}; }
  void unhandled_exception() noexcept { error = std::current_exception(); }

  bool IsCancelled() const;
  void RethrowError();
  /// Frees an ended coroutine now, and one that has not ended at the end of the frame: it may be running.
  void Release();
  /// Hands the coroutine to the scheduler, which frees it when it or `life` ends.
  void Detach(Lifetime life);
};

template <class T>
struct PromiseOf : Promise {
  std::optional<T> value;
  void return_value(T result) { value.emplace(std::move(result)); }
};

template <>
struct PromiseOf<void> : Promise {
  void return_void() {}
};

/// A suspended coroutine, as the thing that will wake it sees it.
struct Sleeper {
  Promise* promise = nullptr;  ///< Null once the coroutine has been woken or freed.
  std::function<bool()> isDue;
  std::exception_ptr error;
  /// For a timed wait: when it falls due on `clock`.
  double dueAt = std::numeric_limits<double>::infinity();
  Clock clock = Clock::Game;

  bool IsWaiting() const { return promise && !promise->IsCancelled(); }
  void Wake();
};

/// Suspends a coroutine until its sleeper is woken.
class [[nodiscard]] Wait {
 public:
  /// A null sleeper stands for a wait that is already over.
  explicit Wait(std::shared_ptr<Sleeper> sleeper) : sleeper_(std::move(sleeper)) {}
  Wait(Wait&&) = default;
  ~Wait();

  bool await_ready() const { return false; }
  template <class P>
  bool await_suspend(std::coroutine_handle<P> coroutine) {
    return Suspend(coroutine.promise());
  }
  void await_resume() const;

 private:
  bool Suspend(Promise& promise);

  std::shared_ptr<Sleeper> sleeper_;
};

}  // namespace tasks

/// A coroutine on the frame loop. It starts at once and must be awaited or given to `Spawn`; a task that is dropped is
/// cancelled. A cancelled task never resumes, nor does any task that it awaits, and its locals are destroyed at the
/// end of the frame. So: take arguments by value, and let no local's destructor reach for the owner.
template <class T>
class [[nodiscard]] Task {
 public:
  struct promise_type : tasks::PromiseOf<T> {
    Task get_return_object() {
      this->self = std::coroutine_handle<promise_type>::from_promise(*this);
      return Task(this);
    }
  };

  Task(Task&& other) noexcept : promise_(std::exchange(other.promise_, nullptr)) {}
  Task& operator=(Task other) noexcept {
    std::swap(promise_, other.promise_);
    return *this;
  }
  ~Task() {
    if (promise_) promise_->Release();
  }

  bool IsDone() const { return promise_->self.done(); }
  /// The result of a task that is done, or its error.
  T Result() {
    promise_->RethrowError();
    if constexpr (!std::is_void_v<T>) return std::move(*promise_->value);
  }
  void Detach(Lifetime owner) && { std::exchange(promise_, nullptr)->Detach(std::move(owner)); }

  bool await_ready() const { return false; }
  template <class P>
  bool await_suspend(std::coroutine_handle<P> coroutine) {
    if (IsDone()) return coroutine.promise().IsCancelled();
    promise_->awaiter = &coroutine.promise();
    return true;
  }
  T await_resume() { return Result(); }

 private:
  explicit Task(promise_type* promise) : promise_(promise) {}

  promise_type* promise_;
};

/// As an owner: the launch itself. For work that must finish whatever becomes of its caller.
inline constexpr const Object* kApplication = nullptr;

inline Lifetime LifeOf(const Object* owner) { return owner ? owner->Life() : Lifetime(); }

/// Lets a task run on without awaiting it. It is cancelled with `owner`, and its failure is logged as a fault.
template <class T>
void Spawn(const Object* owner, Task<T> task) {
  std::move(task).Detach(LifeOf(owner));
}

/// The same for a coroutine lambda, whose captures are kept for as long as it runs.
void Spawn(const Object* owner, std::function<Task<>()> routine);

/// Resumes in the next frame, after the components' updates.
tasks::Wait NextFrame();
/// Resumes later in this frame, once the tasks due in it or those at its end have run, and never inside its caller. A
/// routine that waits so again and again goes on in the next frame.
tasks::Wait LaterThisFrame();
/// Resumes after the late updates of this frame, or of the next when those are over.
tasks::Wait EndOfFrame();
/// Resumes in the first later frame by which that much time has passed.
tasks::Wait Delay(double seconds, Clock clock = Clock::Game);
/// Tests the condition now, then once a frame.
tasks::Wait WaitUntil(std::function<bool()> condition);
/// Runs `job` on another thread and resumes on a later frame. The job must own all that it touches.
Task<> RunOnWorker(std::function<void()> job);

}  // namespace yx
