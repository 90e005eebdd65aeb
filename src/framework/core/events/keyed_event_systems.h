/*
 * Provides two buses built on `EasyEvent`: one keyed by text with typed arguments, one keyed by an
 * integer with a list of untyped values. In both, registering creates the event for a key on
 * demand, while sending and unregistering only look it up and do nothing for an unknown key.
 */
#pragma once

#include <any>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/core/events/easy_event.h"

namespace yx {

/// A bus keyed by text. The first registration fixes a key's argument types; other types then reach nobody.
class StringEventSystem {
 public:
  static StringEventSystem& Global() { return yx::Global<StringEventSystem>(); }

  /// Throws when the key has other argument types.
  template <class... Args>
  UnregisterHandle Register(const std::string& key, std::type_identity_t<Action<Args...>> onEvent) {
    if (!_eventContainer.contains(key)) _eventContainer[key] = std::make_unique<EasyEvent<Args...>>();
    auto* event = Find<Args...>(key);
    // Null here can only mean other argument types, since a missing key was filled just above.
    if (!event) throw std::invalid_argument("An event with the same key has already been added: " + key);
    return event->Register(std::move(onEvent));
  }
  template <class... Args>
  void Unregister(const std::string& key, const std::type_identity_t<Action<Args...>>& onEvent) {
    if (auto* event = Find<Args...>(key)) event->Unregister(onEvent);
  }
  // The types are deduced from the values passed and must match exactly: after `Register<float>`,
  // a `Send(key, 1)` looks for an `int` event and calls nobody.
  template <class... Args>
  void Send(const std::string& key, Args... data) {
    if (auto* event = Find<Args...>(key)) event->Trigger(data...);
  }

 private:
  template <class... Args>
  EasyEvent<Args...>* Find(const std::string& key) {
    const auto found = _eventContainer.find(key);
    // Null covers both an absent key and an event of other argument types.
    return found == _eventContainer.end() ? nullptr : found->second->As<EasyEvent<Args...>>();
  }

  std::map<std::string, std::unique_ptr<IEasyEvent>> _eventContainer;
};

/// A bus keyed by the number of an enumerator. Listeners get that number and a list of untyped values.
class EnumEventSystem {
 public:
  using Arguments = std::vector<std::any>;
  using Listener = Action<int, const Arguments&>;

  static EnumEventSystem& Global() { return yx::Global<EnumEventSystem>(); }

  template <class T>
  UnregisterHandle Register(T key, Listener onEvent) {
    // The number alone is the key, so enumerators of different enumerations that both equal 0
    // share one event.
    return _eventContainer[static_cast<int>(key)].Register(std::move(onEvent));
  }
  template <class T>
  void Send(T key, const Arguments& args = {}) {
    const auto found = _eventContainer.find(static_cast<int>(key));
    if (found != _eventContainer.end()) found->second.Trigger(found->first, args);
  }
  template <class T>
  void Unregister(T key, const Listener& onEvent) {
    const auto found = _eventContainer.find(static_cast<int>(key));
    if (found != _eventContainer.end()) found->second.Unregister(onEvent);
  }
  // Drops the event with all its listeners; a later `Register` for the key starts from an empty
  // one.
  template <class T>
  void Unregister(T key) {
    _eventContainer.erase(static_cast<int>(key));
  }
  void UnregisterAll() { _eventContainer.clear(); }

 private:
  std::map<int, EasyEvent<int, const Arguments&>> _eventContainer;
};

}  // namespace yx
