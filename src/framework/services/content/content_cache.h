#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/global.h"
#include "engine/scene/node.h"
#include "framework/services/content/operation_handle.h"

namespace yx {

class Sprite;

/// What `ResManager` holds during a launch. A key is loading or loaded, never both.
struct ContentCache : Object {
  struct SpriteInfo {
    std::string name;
    std::shared_ptr<Sprite> sprite;
  };

  static ContentCache& Get() { return Global<ContentCache>(); }

  std::map<std::string, AssetHandle> _loadingAssets, _loadedAssets;
  std::map<std::string, std::vector<Ref<Node>>> _instantiatedObjects;
  std::map<std::string, std::vector<SpriteInfo>> _atlasSprites;
  std::map<std::string, Ref<Node>> prototypes;
};

}  // namespace yx
