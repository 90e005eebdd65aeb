#pragma once

#include "engine/scene/node.h"
#include "engine/ui/screen.h"

namespace yx {

/// Converts between world, screen and widget points. Scenes and canvases share one camera and one plane.
class PositionConverter {
 public:
  static Vector2 WorldToScreenPoint(Vector2 worldPoint) { return Screen::WorldToScreen(worldPoint); }
  static Vector2 ScreenToWorldPoint(Vector2 screenPoint) { return Screen::ScreenToWorld(screenPoint); }
  static Vector2 UIToScreenPoint(Vector2 worldPoint) { return WorldToScreenPoint(worldPoint); }
  static Vector2 ScreenToUIPoint(Vector2 screenPoint) { return ScreenToWorldPoint(screenPoint); }
  static Vector2 ScreenToUILocalPoint(const Node* targetParentRT, Vector2 screenPoint) {
    return Screen::ScreenToLocal(targetParentRT, screenPoint);
  }
};

}  // namespace yx
