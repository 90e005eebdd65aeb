#include "framework/services/cron/cron_object.h"

#include <chrono>
#include <condition_variable>
#include <thread>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "framework/services/security/aes.h"

namespace yx {
namespace {

constexpr TimeSpan kOverdueDelay(50 * TimeSpan::kTicksPerMillisecond);
/// A longer wait is taken in pieces, so that it follows changes of the clock.
constexpr TimeSpan kLongestWait(0, 10, 0);

enum class Halt { NotStarted, Ended, GivenUp };

/// A random GUID, with the bits that say so.
std::string NewGuid() {
  Bytes bytes = SecureRandomBytes(16);
  bytes[6] = (bytes[6] & 0x0F) | 0x40;
  bytes[8] = (bytes[8] & 0x3F) | 0x80;
  std::string text = ToHex(bytes);
  for (const size_t dash : {8, 13, 18, 23}) text.insert(dash, "-");
  return text;
}

std::optional<DateTime> NextTrigger(const CronObjectDataContext& context) {
  std::optional<DateTime> earliest;
  for (const CronSchedule& schedule : context.CronSchedules) {
    DateTime next;
    if (schedule.GetNext(context.LastTrigger, next) && (!earliest || next < *earliest)) earliest = next;
  }
  return earliest;
}

}  // namespace

void CronEvent::AddListener(Action<CronObject&> listener) {
  const std::lock_guard lock(mutex_);
  listeners_.AddListener(std::move(listener));
}

void CronEvent::RemoveListener(const Action<CronObject&>& listener) {
  const std::lock_guard lock(mutex_);
  listeners_.RemoveListener(listener);
}

void CronEvent::Invoke(CronObject& sender) const {
  std::unique_lock lock(mutex_);
  const Event<CronObject&> listeners = listeners_;
  lock.unlock();
  listeners.Invoke(sender);
}

/// One thread's time from `Start` on. A thread that was given up on keeps its own, and so cannot be revived.
struct CronObject::Run {
  bool _isStopRequested = false;
  bool ended = false;
};

/// Shared with the thread, which may outlive the object.
struct CronObject::State {
  Halt HaltThread(int timeoutMilliseconds) {
    const std::lock_guard start_stop(_startStopLock);
    const std::shared_ptr<Run> ending = std::exchange(run, nullptr);
    if (!ending) return Halt::NotStarted;
    std::unique_lock lock(mutex);
    ending->_isStopRequested = true;
    _waitHandle.notify_all();
    const bool from_listener = _thread.get_id() == std::this_thread::get_id();
    const bool ended = !from_listener && _waitHandle.wait_for(lock, std::chrono::milliseconds(timeoutMilliseconds),
                                                              [&] { return ending->ended; });
    lock.unlock();
    ended ? _thread.join() : _thread.detach();
    return ended || from_listener ? Halt::Ended : Halt::GivenUp;
  }

  std::shared_ptr<CronObjectDataContext> _cronObjectDataContext;
  std::string id = NewGuid();
  CronEvent onCronTrigger, onStarted, onStopped, onThreadAbort;

  std::mutex _startStopLock;  ///< Guards the next two.
  std::shared_ptr<Run> run;
  std::thread _thread;

  std::mutex mutex;  ///< Guards the flags of every run, and `LastTrigger`.
  std::condition_variable _waitHandle;
};

CronObject::CronObject(std::shared_ptr<CronObjectDataContext> cronObjectDataContext)
    : state_(std::make_shared<State>()) {
  if (!cronObjectDataContext) throw std::invalid_argument("cronObjectDataContext");
  if (!cronObjectDataContext->Object.has_value()) throw std::invalid_argument("cronObjectDataContext.Object");
  if (cronObjectDataContext->CronSchedules.empty()) throw std::invalid_argument("cronObjectDataContext.CronSchedules");
  state_->_cronObjectDataContext = std::move(cronObjectDataContext);
  AtShutdown([weak = std::weak_ptr(state_)] {
    if (const auto state = weak.lock()) state->HaltThread(kStopTimeoutMilliseconds);
  });
}

CronObject::~CronObject() {
  if (is_owner_) state_->HaltThread(kStopTimeoutMilliseconds);
}

const std::string& CronObject::Id() const { return state_->id; }
const std::any& CronObject::Object() const { return state_->_cronObjectDataContext->Object; }
CronEvent& CronObject::OnCronTrigger() { return state_->onCronTrigger; }
CronEvent& CronObject::OnStarted() { return state_->onStarted; }
CronEvent& CronObject::OnStopped() { return state_->onStopped; }
CronEvent& CronObject::OnThreadAbort() { return state_->onThreadAbort; }

DateTime CronObject::LastTrigger() const {
  const std::lock_guard lock(state_->mutex);
  return state_->_cronObjectDataContext->LastTrigger;
}

bool CronObject::Start() {
  {
    const std::lock_guard lock(state_->_startStopLock);
    if (state_->run) return false;
    const auto run = std::make_shared<Run>();
    state_->_thread = std::thread(RunSchedules, state_, run);
    state_->run = run;
  }
  OnStarted().Invoke(*this);
  return true;
}

bool CronObject::Stop(int timeoutMilliseconds) {
  const Halt halt = state_->HaltThread(timeoutMilliseconds);
  if (halt == Halt::NotStarted) return false;
  if (halt == Halt::GivenUp) OnThreadAbort().Invoke(*this);
  OnStopped().Invoke(*this);
  return true;
}

// The clock is read only under the lock and before a stop is requested: the engine may be gone after that.
void CronObject::RunSchedules(std::shared_ptr<State> state, std::shared_ptr<Run> run) {
  CronObjectDataContext& context = *state->_cronObjectDataContext;
  CronObject sender(state);
  const auto stop_requested = [&] { return run->_isStopRequested; };
  std::unique_lock lock(state->mutex);
  while (!stop_requested()) {
    const DateTime _nextCronTrigger = NextTrigger(context).value_or(DateTime::MaxValue());
    const TimeSpan remaining = _nextCronTrigger - DateTime::Now();
    const TimeSpan wait = remaining <= TimeSpan() ? kOverdueDelay : std::min(remaining, kLongestWait);
    const std::chrono::duration<double> seconds(wait.TotalSeconds());
    if (state->_waitHandle.wait_for(lock, seconds, stop_requested) || remaining > kLongestWait) continue;

    const DateTime triggered = DateTime::Now();
    lock.unlock();
    Guarded("a schedule's listener", [&] { state->onCronTrigger.Invoke(sender); });
    lock.lock();
    context.LastTrigger = std::max(context.LastTrigger, stop_requested() ? triggered : DateTime::Now());
  }
  run->ended = true;
  state->_waitHandle.notify_all();
}

}  // namespace yx
