#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/scene/component.h"

namespace yx {

/// Takes one listener off whatever it was registered with. Dropping the handle leaves the listener in place.
class IUnregister {
 public:
  virtual ~IUnregister() = default;
  virtual void Unregister() = 0;
};

using UnregisterHandle = std::shared_ptr<IUnregister>;

/// A handle that runs an action, the first time only.
class CustomUnregister : public IUnregister {
 public:
  explicit CustomUnregister(Action<> onUnregister) : _onUnregister(std::move(onUnregister)) {}
  void Unregister() override { std::exchange(_onUnregister, nullptr)(); }

 private:
  Action<> _onUnregister;
};

/// Base of an object that collects handles in order to release them together.
class IUnregisterList {
 public:
  void UnregisterAll();

  std::vector<UnregisterHandle> UnregisterList;
};

inline void AddToUnregisterList(UnregisterHandle self, IUnregisterList& unregisterList) {
  unregisterList.UnregisterList.push_back(std::move(self));
}

/// Releases its handles when its node is destroyed.
class UnregisterOnDestroyTrigger : public Component {
 public:
  ~UnregisterOnDestroyTrigger() override;

  void AddUnregister(UnregisterHandle unregister);
  /// Forgets the handle without releasing it.
  void RemoveUnregister(const UnregisterHandle& unregister);

 protected:
  void OnDestroy() override { _unregisters.UnregisterAll(); }

 private:
  IUnregisterList _unregisters;
};

void UnregisterWhenSceneObjectDestroyed(UnregisterHandle self, Node* go);

}  // namespace yx
