#pragma once

#include "framework/core/events/easy_event.h"

namespace yx {

/// A bus keyed by the type of the event record: `TypeEventSystem::Global().Register<Saved>({this, &View::OnSaved})`.
class TypeEventSystem {
 public:
  static TypeEventSystem& Global() { return yx::Global<TypeEventSystem>(); }

  template <class T>
  UnregisterHandle Register(Action<const T&> callback) {
    return _eventContainer.GetOrAddEvent<EasyEvent<const T&>>().Register(std::move(callback));
  }
  template <class T>
  void Unregister(const Action<const T&>& callback) {
    if (auto* event = _eventContainer.GetEvent<EasyEvent<const T&>>()) event->Unregister(callback);
  }
  template <class T>
  void Send(const T& e) {
    if (auto* event = _eventContainer.GetEvent<EasyEvent<const T&>>()) event->Trigger(e);
  }
  /// Sends a default record, which is made only if the type was ever listened to.
  template <class T>
  void Send() {
    if (auto* event = _eventContainer.GetEvent<EasyEvent<const T&>>()) event->Trigger(T());
  }

 private:
  EventContainer _eventContainer;
};

}  // namespace yx
