#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/core/delegate.h"

namespace yx {

/// The bus keyed by text, with listeners of up to three arguments. Each count of arguments has its own table and its
/// own re-entrant lock. Name the argument types when listening:
///
///   EventListenerManager::AddEventListener<int>("PowerChanged", {this, &TowerView::ShowPower});
///   EventListenerManager::Trigger("PowerChanged", 3);
class EventListenerManager {
 public:
  static constexpr size_t kMostArguments = 3;

  /// An equal listener is not added again.
  template <class... Args>
    requires(sizeof...(Args) <= kMostArguments)
  static void AddEventListener(const std::string& eventName, std::type_identity_t<Action<Args...>> callback) {
    Add(sizeof...(Args), eventName, std::make_shared<Listener<Args...>>(std::move(callback)));
  }

  template <class... Args>
    requires(sizeof...(Args) <= kMostArguments)
  static void RemoveEventListener(const std::string& eventName, std::type_identity_t<Action<Args...>> callback) {
    Remove(sizeof...(Args), eventName, Listener<Args...>(std::move(callback)));
  }

  /// Calls the listeners as they were when it began. Throws at one that takes other argument types.
  template <class... Args>
    requires(sizeof...(Args) <= kMostArguments)
  static void Trigger(const std::string& eventName, Args... args) {
    ForEach(sizeof...(Args), eventName, [&](const AnyListener& any) {
      const auto* listener = dynamic_cast<const Listener<Args...>*>(&any);
      if (!listener) throw std::invalid_argument("A listener takes other argument types: " + eventName);
      listener->callback(args...);
    });
  }

 private:
  struct AnyListener {
    virtual ~AnyListener() = default;
    virtual bool IsSilent() const = 0;
    virtual bool Equals(const AnyListener& other) const = 0;
  };

  template <class... Args>
  struct Listener final : AnyListener {
    explicit Listener(Action<Args...> callback) : callback(std::move(callback)) {}
    bool IsSilent() const override { return !callback; }
    bool Equals(const AnyListener& other) const override {
      const auto* same_kind = dynamic_cast<const Listener*>(&other);
      return same_kind && same_kind->callback == callback;
    }

    Action<Args...> callback;
  };

  struct Table;

  static Table& TableOf(size_t arity);
  static void Add(size_t arity, const std::string& eventName, std::shared_ptr<const AnyListener> listener);
  static void Remove(size_t arity, const std::string& eventName, const AnyListener& listener);
  static void ForEach(size_t arity, const std::string& eventName, const std::function<void(const AnyListener&)>& call);
};

}  // namespace yx
