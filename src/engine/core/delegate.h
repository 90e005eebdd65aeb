#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace yx {

template <class Signature>
class Delegate;

/// A callable that can be compared. `{this, &Class::Method}` equals any other made of the same two and, when the
/// target is an `Object`, falls silent with it. A function equals itself, and a lambda equals only its own copies.
/// Calling an empty or silent delegate does nothing and gives a default result.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}

  template <class Callable>
    requires(!std::same_as<Callable, Delegate> && std::is_invocable_r_v<Result, Callable&, Args...>)
  Delegate(Callable callable) {
    if constexpr (std::is_pointer_v<Callable>) Identify(nullptr, callable);
    std::function<Result(Args...)> call(std::move(callable));
    if (call) call_ = std::make_shared<const std::function<Result(Args...)>>(std::move(call));
  }

  template <class Target, class Method>
    requires std::is_member_function_pointer_v<Method>
  Delegate(Target* target, Method method)
      : Delegate([target, method](Args... args) -> Result { return (target->*method)(std::forward<Args>(args)...); }) {
    Identify(target, method);
    if constexpr (std::derived_from<Target, Object>) life_ = target->Life();
  }

  /// A lambda that falls silent with `owner`, for one that captures it and is handed to something longer-lived.
  template <std::invocable<Args...> Callable>
    requires(!std::is_member_function_pointer_v<Callable>)
  Delegate(const Object* owner, Callable callable) : Delegate(std::move(callable)) {
    life_ = owner->Life();
  }

  explicit operator bool() const { return call_ && life_.IsAlive(); }

  Result operator()(Args... args) const {
    if (!*this) return Result();
    // The callee may overwrite this delegate.
    const auto call = call_;
    return (*call)(std::forward<Args>(args)...);
  }

  bool operator==(const Delegate& other) const {
    return call_ == other.call_ || (identity_ != Identity{} && identity_ == other.identity_ && life_ == other.life_);
  }

 private:
  using Identity = std::array<const void*, 3>;

  template <class Function>
  void Identify(const void* target, Function function) {
    static_assert(sizeof(function) <= 2 * sizeof(void*));
    identity_[0] = target;
    std::memcpy(static_cast<void*>(&identity_[1]), static_cast<const void*>(&function), sizeof(function));
  }

  std::shared_ptr<const std::function<Result(Args...)>> call_;
  Identity identity_{};
  Lifetime life_;
};

template <class... Args>
using Action = Delegate<void(Args...)>;

/// A list of listeners. Dispatch walks a snapshot, so a listener may change the list or destroy its holder.
template <class... Args>
class Event {
 public:
  using Listener = Action<Args...>;

  void AddListener(Listener listener) {
    std::erase_if(listeners_, [](const Listener& held) { return !held; });
    if (listener) listeners_.push_back(std::move(listener));
  }
  /// Replaces all listeners with this one.
  void SetListener(Listener listener) {
    RemoveAllListeners();
    AddListener(std::move(listener));
  }
  /// Removes the last listener equal to this one.
  void RemoveListener(const Listener& listener) {
    const auto found = std::find(listeners_.rbegin(), listeners_.rend(), listener);
    if (found != listeners_.rend()) listeners_.erase(std::next(found).base());
  }
  void RemoveAllListeners() { listeners_.clear(); }

  bool Contains(const Listener& listener) const {
    return std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end();
  }
  bool IsEmpty() const { return listeners_.empty(); }

  void Invoke(Args... args) const {
    for (const Listener& listener : std::vector(listeners_)) listener(args...);
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace yx
