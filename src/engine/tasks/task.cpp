#include "engine/tasks/task.h"

#include <algorithm>
#include <future>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/tasks/scheduler.h"

namespace yx {
namespace tasks {
namespace {

using Sleepers = std::vector<std::shared_ptr<Sleeper>>;

struct Scheduler {
  std::vector<Promise*> detached;
  Sleepers polled, later, endOfFrame;
};

/// How often in one frame the routines that wait for later in it are resumed.
constexpr int kLaterPasses = 8;

/// While this is set no coroutine is running, so one that is dropped can be freed at once.
bool sweeping = false;

void Free(const std::vector<Promise*>& promises) {
  sweeping = true;
  for (Promise* promise : promises) promise->self.destroy();
  sweeping = false;
}

bool IsDue(Sleeper& sleeper) {
  try {
    return !sleeper.isDue || sleeper.isDue();
  } catch (...) {
    sleeper.error = std::current_exception();
    return true;
  }
}

/// Those who fall asleep meanwhile are left for the next pass.
void WakeDue(Sleepers& sleepers) {
  const size_t count = sleepers.size();
  for (size_t i = 0; i < count; ++i) {
    Sleeper& sleeper = *sleepers[i];
    if (sleeper.IsWaiting() && IsDue(sleeper)) sleeper.Wake();
  }
  std::erase_if(sleepers, [](const auto& sleeper) { return !sleeper->promise && sleeper.use_count() == 1; });
}

Wait Sleep(Sleepers& queue, std::function<bool()> isDue, double dueAt = std::numeric_limits<double>::infinity(),
           Clock clock = Clock::Game) {
  return Wait(queue.emplace_back(std::make_shared<Sleeper>(nullptr, std::move(isDue), nullptr, dueAt, clock)));
}

double RealSecondsUntil(const Sleeper& sleeper) {
  const double left = std::max(sleeper.dueAt - Time::Now(sleeper.clock), 0.0);
  if (sleeper.clock == Clock::Real) return left;
  return Time::Scale() > 0 ? left / Time::Scale() : std::numeric_limits<double>::infinity();
}

}  // namespace

std::coroutine_handle<> Promise::FinalAwaiter::await_suspend(std::coroutine_handle<>) noexcept {
  if (promise.awaiter && !promise.IsCancelled()) return promise.awaiter->self;
  return std::noop_coroutine();
}

Promise::~Promise() {
  if (error && !errorSeen) Log::Fault("a task failed", error);
}

bool Promise::IsCancelled() const {
  const Promise* outermost = this;
  while (outermost->awaiter) outermost = outermost->awaiter;
  return outermost->dropped || !outermost->owner.IsAlive();
}

void Promise::RethrowError() {
  errorSeen = true;
  if (error) std::rethrow_exception(error);
}

void Promise::Release() {
  if (self.done() || sweeping) return self.destroy();
  dropped = true;
  awaiter = nullptr;
  Global<Scheduler>().detached.push_back(this);
}

void Promise::Detach(Lifetime life) {
  if (self.done()) return self.destroy();
  owner = std::move(life);
  Global<Scheduler>().detached.push_back(this);
}

void Sleeper::Wake() {
  if (IsWaiting()) std::exchange(promise, nullptr)->self.resume();
}

Wait::~Wait() {
  if (!sleeper_) return;
  sleeper_->promise = nullptr;
  sleeper_->isDue = nullptr;
}

bool Wait::Suspend(Promise& promise) {
  if (!sleeper_) return promise.IsCancelled();
  sleeper_->promise = &promise;
  return true;
}

void Wait::await_resume() const {
  if (sleeper_ && sleeper_->error) std::rethrow_exception(sleeper_->error);
}

void StartScheduler() {
  Global<Scheduler>();
  AtShutdown(CancelAll);
}

void ResumeDue() { WakeDue(Global<Scheduler>().polled); }
void ResumeLaterThisFrame() {
  Sleepers& later = Global<Scheduler>().later;
  for (int pass = 0; pass < kLaterPasses; ++pass) {
    WakeDue(later);
    if (std::ranges::none_of(later, &Sleeper::IsWaiting)) return;
  }
}

void ResumeAtEndOfFrame() { WakeDue(Global<Scheduler>().endOfFrame); }

double SecondsUntilDue() {
  double soonest = std::numeric_limits<double>::infinity();
  for (const auto& sleeper : Global<Scheduler>().polled) {
    if (sleeper->IsWaiting()) soonest = std::min(soonest, RealSecondsUntil(*sleeper));
  }
  return soonest;
}

void Sweep() {
  std::vector<Promise*> over;
  std::erase_if(Global<Scheduler>().detached, [&over](Promise* promise) {
    const bool isOver = promise->self.done() || promise->IsCancelled();
    if (isOver) over.push_back(promise);
    return isOver;
  });
  Free(over);
}

void CancelAll() {
  for (auto& detached = Global<Scheduler>().detached; !detached.empty();) Free(std::exchange(detached, {}));
}

}  // namespace tasks

void Spawn(const Object* owner, std::function<Task<>()> routine) {
  // Taken first: the routine may cancel its owner before it ever suspends.
  Lifetime life = LifeOf(owner);
  [](std::function<Task<>()> kept) -> Task<> { co_await kept(); }(std::move(routine)).Detach(std::move(life));
}

tasks::Wait NextFrame() { return Delay(0); }

tasks::Wait LaterThisFrame() { return tasks::Sleep(Global<tasks::Scheduler>().later, nullptr); }

tasks::Wait EndOfFrame() { return tasks::Sleep(Global<tasks::Scheduler>().endOfFrame, nullptr); }

tasks::Wait Delay(double seconds, Clock clock) {
  // Frame lengths do not add up exactly; without the allowance a delay of n frames could take n + 1.
  constexpr double kAllowance = 1e-6;
  const double due = Time::Now(clock) + seconds - kAllowance;
  // Waiting for the next frame is no reason to wake a still screen sooner than it would wake anyway.
  return tasks::Sleep(
      Global<tasks::Scheduler>().polled,
      [due, clock, frame = Time::FrameCount()] { return Time::FrameCount() > frame && Time::Now(clock) >= due; },
      seconds > 0 ? due : std::numeric_limits<double>::infinity(), clock);
}

tasks::Wait WaitUntil(std::function<bool()> condition) {
  if (condition()) return tasks::Wait(nullptr);
  return tasks::Sleep(Global<tasks::Scheduler>().polled, std::move(condition));
}

Task<> RunOnWorker(std::function<void()> job) {
  std::future<void> done = std::async(std::launch::async, std::move(job));
  co_await NextFrame();
  // In virtual time the job always takes one frame, so that a seed repeats a run.
  if (!Platform::Current().IsVirtual()) {
    co_await WaitUntil([&done] { return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
  }
  done.get();
}

}  // namespace yx
