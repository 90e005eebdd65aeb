#pragma once

#include "engine/scene/component.h"

namespace yx {

/// Owns the node "PersistentRoot", under which things outlive the scenes.
class PersistentManager : public Component {
 public:
  /// Null before `Init`.
  static PersistentManager* Instance();
  static void Init();
  /// For start-up to call before the first scene.
  static void OnInitialized() { Init(); }
};

}  // namespace yx
