#pragma once

#include <any>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/delegate.h"
#include "framework/services/cron/cron_schedule.h"

namespace yx {

class CronObject;

/// What a `CronObject` runs.
struct CronObjectDataContext {
  std::any Object;       ///< Whatever the owner attaches. Required.
  DateTime LastTrigger;  ///< Local time. The search for the next trigger starts after it.
  std::vector<CronSchedule> CronSchedules;
};

/// An event whose listeners may come and go while another thread raises it.
class CronEvent {
 public:
  void AddListener(Action<CronObject&> listener);
  void RemoveListener(const Action<CronObject&>& listener);
  void Invoke(CronObject& sender) const;

 private:
  mutable std::mutex mutex_;
  Event<CronObject&> listeners_;
};

/// Raises an event at each moment of its schedules, on a thread of its own. It stops, without events, when it is
/// destroyed or the launch ends.
class CronObject {
 public:
  static constexpr int kStopTimeoutMilliseconds = 5000;

  /// Throws std::invalid_argument, which names what is missing.
  explicit CronObject(std::shared_ptr<CronObjectDataContext> cronObjectDataContext);
  CronObject(const CronObject&) = delete;
  CronObject& operator=(const CronObject&) = delete;
  ~CronObject();

  /// A GUID.
  const std::string& Id() const;
  const std::any& Object() const;
  DateTime LastTrigger() const;

  /// False when it was already started.
  bool Start();
  /// False when it was not started. A thread that a listener holds up for longer than the timeout is left to end by
  /// itself, and `OnThreadAbort` is raised.
  bool Stop(int timeoutMilliseconds = kStopTimeoutMilliseconds);

  /// Raised on the schedule's thread, with a sender that stays valid for the call even if this object does not.
  CronEvent& OnCronTrigger();
  /// Raised on the thread that called `Start` or `Stop`.
  CronEvent& OnStarted();
  CronEvent& OnStopped();
  CronEvent& OnThreadAbort();

 private:
  struct State;
  struct Run;

  explicit CronObject(std::shared_ptr<State> state) : state_(std::move(state)), is_owner_(false) {}
  static void RunSchedules(std::shared_ptr<State> state, std::shared_ptr<Run> run);

  std::shared_ptr<State> state_;
  bool is_owner_ = true;
};

}  // namespace yx
