/*
 * Collects unregister handles and releases them together, tying the release to a node's life
 * through a component that is added on first need.
 */
#include "framework/core/events/unregister.h"

#include "engine/scene/node.h"

namespace yx {

void IUnregisterList::UnregisterAll() {
  // The list is emptied before the walk, so when both `OnDestroy` and the destructor call this,
  // the second finds nothing left to release.
  for (const UnregisterHandle& handle : std::exchange(UnregisterList, {})) handle->Unregister();
}

// A node that was never active gets no destroy hook.
UnregisterOnDestroyTrigger::~UnregisterOnDestroyTrigger() { _unregisters.UnregisterAll(); }

void UnregisterOnDestroyTrigger::AddUnregister(UnregisterHandle unregister) {
  // Removing it first keeps a single entry when the same handle is added twice.
  RemoveUnregister(unregister);
  AddToUnregisterList(std::move(unregister), _unregisters);
}

void UnregisterOnDestroyTrigger::RemoveUnregister(const UnregisterHandle& unregister) {
  std::erase(_unregisters.UnregisterList, unregister);
}

void UnregisterWhenSceneObjectDestroyed(UnregisterHandle self, Node* go) {
  auto* trigger = go->GetComponent<UnregisterOnDestroyTrigger>();
  if (!trigger) trigger = go->AddComponent<UnregisterOnDestroyTrigger>();
  trigger->AddUnregister(std::move(self));
}

}  // namespace yx
