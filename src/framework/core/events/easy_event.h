#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <typeindex>

#include "engine/core/delegate.h"
#include "engine/core/global.h"
#include "framework/core/events/unregister.h"

namespace yx {

/// An `EasyEvent` of any argument types.
class IEasyEvent : public Object {
 public:
  /// Null when the event is of another kind.
  template <class T>
  T* As() {
    return dynamic_cast<T*>(this);
  }
};

/// An event whose registrations return a handle. A listener that is registered twice is called twice.
template <class... Args>
class EasyEvent : public IEasyEvent {
 public:
  /// The handle may outlive the event.
  UnregisterHandle Register(Action<Args...> action) {
    _onTrigger.AddListener(action);
    return std::make_shared<CustomUnregister>(Action<>(this, [this, action] { Unregister(action); }));
  }
  void Unregister(const Action<Args...>& action) { _onTrigger.RemoveListener(action); }
  void Trigger(Args... args) const { _onTrigger.Invoke(args...); }

 private:
  Event<Args...> _onTrigger;
};

/// Holds one event of each event class.
class EventContainer {
 public:
  static EventContainer& Global() { return yx::Global<EventContainer>(); }
  template <class T>
  static void Register() {
    Global().AddEvent<T>();
  }
  template <class T>
  static T* Get() {
    return Global().GetEvent<T>();
  }

  template <class T>
  void AddEvent() {
    if (GetEvent<T>()) throw std::invalid_argument("An event with the same key has already been added");
    GetOrAddEvent<T>();
  }
  template <class T>
  T* GetEvent() {
    const auto found = _typeEvents.find(typeid(T));
    return found == _typeEvents.end() ? nullptr : static_cast<T*>(found->second.get());
  }
  template <class T>
  T& GetOrAddEvent() {
    std::unique_ptr<IEasyEvent>& event = _typeEvents[typeid(T)];
    if (!event) event = std::make_unique<T>();
    return static_cast<T&>(*event);
  }

 private:
  std::map<std::type_index, std::unique_ptr<IEasyEvent>> _typeEvents;
};

}  // namespace yx
