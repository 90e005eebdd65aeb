/*
 * Creates the root node and its component once, and keeps the component in a global reference that
 * makes later Init calls return early.
 */
#include "framework/services/frame/persistent_manager.h"

#include "engine/core/global.h"
#include "engine/scene/world.h"

namespace yx {

PersistentManager* PersistentManager::Instance() { return Global<Ref<PersistentManager>>(); }

void PersistentManager::Init() {
  if (Instance()) return;
  Node* root = Node::Create("PersistentRoot", World::Get().PersistentScene());
  Global<Ref<PersistentManager>>() = root->AddComponent<PersistentManager>();
}

}  // namespace yx
