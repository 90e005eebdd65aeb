/*
 * Passes the three phases of the frame loop on to plain callbacks. The manager holds one event for
 * each phase and invokes it from the matching component override. The static wrapper below takes
 * the same calls and hands them to the manager through a single helper, which first checks that
 * the manager exists.
 */
#pragma once

#include "engine/core/delegate.h"
#include "framework/core/singleton.h"

namespace yx {

/// Relays the frame loop to objects that are not components. A change to a list counts from the next relay.
class UpdateManager : public MonoSingleton<UpdateManager> {
 public:
  void AddUpdateListener(Action<> action) { _updateList.AddListener(std::move(action)); }
  void RemoveUpdateListener(const Action<>& action) { _updateList.RemoveListener(action); }
  void AddLateUpdateListener(Action<> action) { _lateUpdateList.AddListener(std::move(action)); }
  void RemoveLateUpdateListener(const Action<>& action) { _lateUpdateList.RemoveListener(action); }
  void AddFixedUpdateListener(Action<> action) { _fixedUpdateList.AddListener(std::move(action)); }
  void RemoveFixedUpdateListener(const Action<>& action) { _fixedUpdateList.RemoveListener(action); }

 private:
  void Update() override { _updateList.Invoke(); }
  void LateUpdate() override { _lateUpdateList.Invoke(); }
  void FixedUpdate() override { _fixedUpdateList.Invoke(); }

  // The lists are independent: an action has to be removed through the method that matches the
  // list it was added to.
  Event<> _updateList, _lateUpdateList, _fixedUpdateList;
};

/// The same for callers that may run while the application quits, when these do nothing.
class MonoUpdateProviderExtension {
 public:
  static void AddUpdateListener(const Action<>& action) { Forward(&UpdateManager::AddUpdateListener, action); }
  static void RemoveUpdateListener(const Action<>& action) { Forward(&UpdateManager::RemoveUpdateListener, action); }
  static void AddLateUpdateListener(const Action<>& action) { Forward(&UpdateManager::AddLateUpdateListener, action); }
  static void RemoveLateUpdateListener(const Action<>& action) {
    Forward(&UpdateManager::RemoveLateUpdateListener, action);
  }
  static void AddFixedUpdateListener(const Action<>& action) {
    Forward(&UpdateManager::AddFixedUpdateListener, action);
  }
  static void RemoveFixedUpdateListener(const Action<>& action) {
    Forward(&UpdateManager::RemoveFixedUpdateListener, action);
  }

 private:
  // `method` is a pointer to one of the manager's members, so the six wrappers share one null
  // check. Without a manager the action is dropped: it is not stored for later and nothing is
  // reported.
  template <class Method>
  static void Forward(Method method, const Action<>& action) {
    if (UpdateManager* manager = UpdateManager::InstanceOrNull()) (manager->*method)(action);
  }
};

}  // namespace yx
