#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/delegate.h"

namespace yx {

/// One slot of a positional list. Texts are kept as `std::string`, whole numbers as 64 bits and callables as the
/// `Action` of their parameters; anything else as it is. `nullptr` and `{}` leave the slot empty.
class Arg {
 public:
  Arg() = default;
  Arg(std::nullptr_t) {}
  template <class T>
    requires(!std::same_as<T, Arg>)
  Arg(T value) : value_(Kept(std::move(value))) {}
  template <class Target, class... Args>
  Arg(std::type_identity_t<Target>* target, void (Target::*method)(Args...))
      : value_(Action<std::decay_t<Args>...>(target, method)) {}

  bool IsEmpty() const { return !value_.has_value(); }

  /// The value, or `fallback` when the slot is empty or holds another type.
  template <class T>
  T As(T fallback = {}) const {
    if constexpr (std::is_arithmetic_v<T> && !std::same_as<T, bool>) {
      if (const auto* whole = std::any_cast<int64_t>(&value_)) return static_cast<T>(*whole);
      if (const auto* real = std::any_cast<double>(&value_); real && std::floating_point<T>)
        return static_cast<T>(*real);
    } else if constexpr (std::is_pointer_v<T>) {
      if (const auto* held = std::any_cast<std::remove_const_t<std::remove_pointer_t<T>>*>(&value_)) return *held;
    }
    const T* held = std::any_cast<T>(&value_);
    return held ? *held : fallback;
  }

 private:
  template <class T>
  static auto Kept(T value) {
    if constexpr (std::convertible_to<T, std::string_view>) {
      return std::string(std::move(value));
    } else if constexpr (std::integral<T> && !std::same_as<T, bool>) {
      return static_cast<int64_t>(value);
    } else if constexpr (std::floating_point<T>) {
      return static_cast<double>(value);
    } else if constexpr (requires { std::function(value); }) {
      return AsAction(std::move(value), static_cast<decltype(std::function(value))*>(nullptr));
    } else {
      return value;
    }
  }

  template <class Callable, class Result, class... Args>
  static Action<std::decay_t<Args>...> AsAction(Callable callable, std::function<Result(Args...)>*) {
    static_assert(std::is_void_v<Result>, "A callback returns nothing; start a task inside it with Spawn.");
    return callable;
  }

  std::any value_;
};

/// A list of mixed values whose meaning is their index: `{"title", 3, nullptr, [] {...}, {this, &View::OnDone}}`.
class ArgList {
 public:
  ArgList() = default;
  ArgList(std::initializer_list<Arg> args) : args_(args) {}

  size_t Count() const { return args_.size(); }
  void Add(Arg arg) { args_.push_back(std::move(arg)); }
  bool Has(size_t index) const { return index < args_.size() && !args_[index].IsEmpty(); }

  /// The element, or `fallback` when it is missing, empty or of another type.
  template <class T>
  T Get(size_t index, T fallback = {}) const {
    return index < args_.size() ? args_[index].As<T>(std::move(fallback)) : fallback;
  }
  std::string Text(size_t index, std::string fallback = {}) const { return Get(index, std::move(fallback)); }
  template <class... Args>
  Action<Args...> Callback(size_t index) const {
    return Get<Action<Args...>>(index);
  }

 private:
  std::vector<Arg> args_;
};

}  // namespace yx
