#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/global.h"
#include "engine/scene/world.h"

namespace yx {

/// What every lazily created single instance offers.
class ISingleton {
 public:
  /// Once, right after the instance was found or made. `Instance()` already gives it.
  virtual void OnSingletonInit() {}

 protected:
  ~ISingleton() = default;
};

/// Places a manager on a path of nodes: `static constexpr MonoSingletonPathAttribute kSingletonPath{"A/B"};`
struct MonoSingletonPathAttribute {
  std::string_view PathInHierarchy;
};

/// Finds or makes the instances of the singletons. Each creator fills `slot` before any of the instance's hooks run.
class SingletonCreator {
 public:
  /// Destroys at once instead of at the end of the frame, and lets nothing outlive its scene.
  static inline bool IsUnitTestMode = false;

  template <class T, class Slot>
  static T* CreateMonoSingleton(Slot& slot) {
    T* instance = World::Get().FindComponent<T>();
    if (instance) {
      slot = instance;
    } else {
      auto made = std::make_unique<T>();
      slot = instance = made.get();
      if constexpr (requires { T::kSingletonPath; }) {
        NodeAtPath(T::kSingletonPath.PathInHierarchy, true, typeid(T))->Attach(std::move(made));
      } else {
        NodeForType(typeid(T))->Attach(std::move(made));
      }
    }
    static_cast<ISingleton*>(instance)->OnSingletonInit();
    return instance;
  }

  /// A plain instance lasts until the launch ends, even after it has lost its slot.
  template <class T>
  static T* CreateSingleton(T*& slot) {
    if constexpr (std::is_base_of_v<Component, T>) {
      return CreateMonoSingleton<T>(slot);
    } else {
      T* instance = slot = CreateNonPublicConstructorObject<T>();
      AtShutdown([instance, &slot] {
        if (slot == instance) slot = nullptr;
        delete instance;
      });
      static_cast<ISingleton*>(instance)->OnSingletonInit();
      return instance;
    }
  }

  /// Throws for a class that anyone could construct.
  template <class T>
  static T* CreateNonPublicConstructorObject() {
    if (std::is_default_constructible_v<T>) ThrowPublicConstructor(typeid(T));
    return new T();
  }

  template <class T>
  static T* CreateComponentOnSceneObject(std::string_view path, bool dontDestroy) {
    return NodeAtPath(path, dontDestroy, typeid(T))->template AddComponent<T>();
  }

  /// By names joined with "/", from the top of the scenes. `build` makes the nodes that are missing.
  static Node* FindSceneObject(std::string_view path, bool build, bool dontDestroy);
  static Node* FindSceneObject(Node* root, std::span<const std::string> subPaths, int index, bool build,
                               bool dontDestroy);

  /// Runs `action` under the re-entrant lock of the plain singletons.
  static void Locked(const std::function<void()>& action);
  /// Whether a manager that has been destroyed may be made anew: not once the launch is ending.
  static bool MayReplace();
  static void DestroyNode(Node* node);

 private:
  static Node* NodeAtPath(std::string_view path, bool dontDestroy, const std::type_info& type);
  static Node* NodeForType(const std::type_info& type);
  [[noreturn]] static void ThrowPublicConstructor(const std::type_info& type);
};

/// Base of the managers: a component, with a public constructor, on a node of its own that outlives the scenes.
template <class T>
class MonoSingleton : public Component, public ISingleton {
 public:
  /// Set once this manager has heard that the application quits.
  static inline bool IsApplicationQuit = false;

  ~MonoSingleton() override {
    if (_instance == this) _instance = nullptr;
  }

  /// Made on first use. While the launch ends this gives the same manager even after its destroy hook, so that other
  /// destroy hooks meet its state and not a blank one; its nodes may be gone by then.
  static T& Instance() {
    if (!_instance || (!_instance->IsAlive() && SingletonCreator::MayReplace())) {
      SingletonCreator::CreateMonoSingleton<T>(_instance);
    }
    return static_cast<T&>(*_instance);
  }

  /// Null after quitting began.
  static T* InstanceOrNull() { return IsApplicationQuit ? nullptr : &Instance(); }

  /// Destroys the manager's node. The next `Instance()` after that makes a new manager.
  virtual void Dispose() {
    Node* node = GetNode();
    while (SingletonCreator::IsUnitTestMode && node->Parent()) node = node->Parent();
    SingletonCreator::DestroyNode(node);
  }

 protected:
  /// An override must call this. The engine then destroys the managers after the scenes that use them.
  void OnApplicationQuit() override {
    IsApplicationQuit = true;
    AtShutdown([] { IsApplicationQuit = false; });
  }

 private:
  static inline MonoSingleton* _instance = nullptr;
};

/// Holds the one instance of a plain class that implements `ISingleton` but cannot derive from `Singleton`.
template <class T>
class SingletonProperty {
 public:
  static T& Instance() {
    T* instance = nullptr;
    SingletonCreator::Locked(
        [&instance] { instance = _instance ? _instance : SingletonCreator::CreateSingleton<T>(_instance); });
    return *instance;
  }
  static void Dispose() {
    SingletonCreator::Locked([] { _instance = nullptr; });
  }

 private:
  static inline T* _instance = nullptr;
};

/// Base of a plain single object. Its constructor must be private, with `friend class SingletonCreator;`.
template <class T>
class Singleton : public Object, public ISingleton {
 public:
  static T& Instance() { return SingletonProperty<T>::Instance(); }
  /// The next `Instance()` makes a new one.
  virtual void Dispose() { SingletonProperty<T>::Dispose(); }
};

}  // namespace yx
