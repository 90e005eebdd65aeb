#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <type_traits>
#include <typeindex>

#include "engine/core/object.h"

namespace yx {

/// Holds one object per type. The key is the type named at registration, not the object's own.
class IOCContainer {
 public:
  template <class T>
  void Register(std::shared_ptr<T> instance) {
    _instances[typeid(T)] = {std::move(instance), {}};
  }

  /// For an object that is owned elsewhere. An `Object` is forgotten when it dies.
  template <class T>
  void Register(T* instance) {
    Lifetime life;
    if constexpr (std::derived_from<T, Object>) life = instance ? instance->Life() : life;
    _instances[typeid(T)] = {std::shared_ptr<void>(std::shared_ptr<void>(), instance), life};
  }

  /// Null when nothing is registered as `T`.
  template <class T>
  T* Get() const {
    const auto found = _instances.find(typeid(T));
    const bool held = found != _instances.end() && found->second.life.IsAlive();
    return held ? static_cast<T*>(found->second.object.get()) : nullptr;
  }

 private:
  struct Entry {
    std::shared_ptr<void> object;
    Lifetime life;
  };

  std::map<std::type_index, Entry> _instances;
};

}  // namespace yx
