#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace yx {

/// Tells whether something is still alive, without keeping it alive. A default one never ends.
class Lifetime {
 public:
  Lifetime() = default;
  bool IsAlive() const { return !alive_ || *alive_; }
  bool operator==(const Lifetime&) const = default;

 private:
  friend class Object;
  explicit Lifetime(std::shared_ptr<const bool> alive) : alive_(std::move(alive)) {}

  std::shared_ptr<const bool> alive_;
};

/// Base of everything that can be held weakly and can own tasks, timers, tweens and listeners.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { *alive_ = false; }

  Lifetime Life() const { return Lifetime(alive_); }
  bool IsAlive() const { return *alive_; }

 protected:
  /// Ends the life before the memory goes: handles read empty and whatever the object owns is cancelled.
  void EndLife() { *alive_ = false; }
  /// Ends the life and begins a new one.
  void RenewLife() {
    EndLife();
    alive_ = std::make_shared<bool>(true);
  }

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// An owner that can be emptied and used again: the work of one showing of a view, or of one binding of a cell.
class Scope : public Object {
 public:
  /// Cancels every task, timer and tween started with this owner so far.
  void Cancel() { RenewLife(); }
};

[[noreturn]] void ThrowEmptyRef();

/// A weak handle to an `Object`. It reads empty once the object is gone; using an empty one throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <std::convertible_to<T*> Pointer>
    requires std::is_pointer_v<Pointer>
  Ref(Pointer object) : object_(object), life_(object ? object->Life() : Lifetime()) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return life_.IsAlive() ? object_ : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* object = Get();
    if (!object) ThrowEmptyRef();
    return *object;
  }

 private:
  T* object_ = nullptr;
  Lifetime life_;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace yx
