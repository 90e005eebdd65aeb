#pragma once

#include "engine/time/time.h"
#include "framework/core/singleton.h"

namespace yx {

/// Holds the one instance of a component that implements `ISingleton` but cannot derive from `MonoSingleton`.
template <class T>
class MonoSingletonProperty {
 public:
  static T& Instance() { return _instance ? *_instance : *SingletonCreator::CreateMonoSingleton<T>(_instance); }
  static void Dispose() {
    if (T* instance = std::exchange(_instance, nullptr)) SingletonCreator::DestroyNode(instance->GetNode());
  }

 private:
  static inline Ref<T> _instance;
};

/// Base of the components that scenes may each bring a copy of.
template <class T>
class PlacedSingleton : public Component {
 public:
  static T& Instance() {
    if (!_instance) _instance = World::Get().FindComponent<T>();
    if (!_instance) _instance = Node::Create("Node")->AddComponent<T>();
    return *_instance;
  }

 protected:
  void OutliveScene() { GetNode()->SetParent(World::Get().PersistentScene(), true); }

  static inline Ref<T> _instance;
};

/// The first copy wins: later ones remove themselves as they wake.
template <class T>
class PersistentMonoSingleton : public PlacedSingleton<T> {
 protected:
  void Awake() override {
    if (this->_instance && this->_instance.Get() != this) return this->GetNode()->Destroy();
    this->_instance = static_cast<T*>(this);
    this->OutliveScene();
    isEnabled = true;
  }

  bool isEnabled = false;
};

/// The newest copy wins: it removes the older ones as it wakes.
template <class T>
class ReplaceableMonoSingleton : public PlacedSingleton<T> {
 public:
  float InitializationTime = 0;

 protected:
  void Awake() override {
    InitializationTime = static_cast<float>(Time::Now());
    this->OutliveScene();
    for (Node* root : World::Get().Roots()) {
      if (!root->IsActiveInHierarchy()) continue;
      for (T* other : root->GetComponentsInChildren<T>()) {
        if (other->InitializationTime < InitializationTime) other->GetNode()->Destroy();
      }
    }
    if (!this->_instance) this->_instance = static_cast<T*>(this);
  }
};

}  // namespace yx
