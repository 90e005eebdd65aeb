#pragma once

#include "framework/services/content/res_manager.h"
#include "framework/services/frame/persistent_manager.h"

namespace yx {

/// Hands out sprite atlases by name, from below the persistent root.
class SpriteAtlasBindingManager : public Component {
 public:
  /// For start-up to call before the first scene.
  static void OnInitialized() {
    PersistentManager::Init();
    Node::Create("SpriteAtlasBindingManager", PersistentManager::Instance()->GetNode())
        ->AddComponent<SpriteAtlasBindingManager>();
  }

  void RequestAtlas(std::string atlasName, Action<std::shared_ptr<SpriteAtlas>> callback) const {
    if (IsRunning()) ResManager::LoadSpriteAtlasAsync(std::move(atlasName), std::move(callback));
  }
};

}  // namespace yx
