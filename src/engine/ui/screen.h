#pragma once

#include "engine/core/delegate.h"
#include "engine/core/geometry.h"

namespace yx {

class Node;

/// The drawing surface, in pixels from its lower-left corner, and the one camera, which looks at the world's origin.
class Screen {
 public:
  static Vector2 Size();
  /// The part that no cut-out covers.
  static Rect SafeArea();
  /// After the size or the safe area changed.
  static Event<>& OnResized();

  /// Half the world height that the screen spans: 10.8 unless set.
  static float OrthographicSize();
  static void SetOrthographicSize(float size);
  static Transform2D WorldToScreen();
  static Vector2 WorldToScreen(Vector2 world) { return WorldToScreen().Apply(world); }
  static Vector2 ScreenToWorld(Vector2 pixel) { return WorldToScreen().Inverse().Apply(pixel); }
  static Vector2 ScreenToLocal(const Node* node, Vector2 pixel);
  /// The upright box, in pixels, around a node's rectangle.
  static Rect BoundsOf(const Node* node);

 private:
  friend class Engine;
  static void Refresh();
};

}  // namespace yx
