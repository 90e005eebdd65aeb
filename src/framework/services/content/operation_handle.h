#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "engine/assets/asset.h"
#include "engine/tasks/completion.h"

namespace yx {

enum class OperationStatus { None, Succeeded, Failed };

/// A piece of content work that ends on a later frame. Copies share it, and only its first outcome counts.
template <class T>
class OperationHandle {
 public:
  /// False once it has been released.
  bool IsValid() const { return !state_->released; }
  OperationStatus Status() const { return state_->status; }
  bool IsDone() const { return Status() != OperationStatus::None; }
  /// How far the work has come, from 0 to 1; 1 once it has ended.
  float PercentComplete() const { return IsDone() ? 1 : state_->progress; }
  /// For whoever does the work. What it reports never goes back, and stays short of 1 until the work ends.
  void ReportProgress(float fraction) const {
    if (!IsDone()) state_->progress = std::max(state_->progress, std::clamp(fraction, 0.f, kMostBeforeTheEnd));
  }
  /// Empty after a failure or a release.
  const T& Result() const { return state_->result; }
  const std::string& Error() const { return state_->error; }
  Task<T> Wait() const { return WaitFor(*this); }

  void Succeed(T result) const { Finish(OperationStatus::Succeeded, std::move(result), {}); }
  void Fail(std::string error) const { Finish(OperationStatus::Failed, {}, std::move(error)); }
  /// Records the outcome and runs `before` ahead of the waiters.
  void Finish(OperationStatus status, T result, std::string error, const std::function<void()>& before = {}) const {
    if (IsDone()) return;
    const std::shared_ptr<State> state = state_;
    state->status = status;
    state->result = std::move(result);
    state->error = std::move(error);
    if (before) before();
    state->done.Complete();
  }
  /// Lets go of the result. Whoever still waits gets nothing.
  void Release() const {
    state_->released = true;
    state_->result = {};
    Fail("released before it ended");
  }

 private:
  static constexpr float kMostBeforeTheEnd = 0.99f;

  struct State {
    OperationStatus status = OperationStatus::None;
    float progress = 0;
    bool released = false;
    T result{};
    std::string error;
    Completion<> done;
  };

  static Task<T> WaitFor(OperationHandle handle) {
    co_await handle.state_->done.Wait();
    co_return handle.Result();
  }

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

using AssetHandle = OperationHandle<std::shared_ptr<Asset>>;

}  // namespace yx
