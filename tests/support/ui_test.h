#pragma once

#include <string_view>

#include "framework/ui/ui.h"
#include "support/engine_test.h"

namespace yx {

/// An engine with every view registered, and a finger to press them with.
class UITest : public EngineTest {
 protected:
  UITest();

  /// Runs frames until no view is on its way in or out.
  void Settle();
  /// Builds a piece of template on the interface's root.
  Ref<Node> Build(std::string_view xml);

  static Vector2 CenterOf(const Node* node);
  // Each takes one frame.
  void Press(Vector2 pixel);
  void MoveTo(Vector2 pixel);
  void Release(Vector2 pixel);
  /// Whatever lies on top at that place gets the tap.
  void Tap(Vector2 pixel);
  void Tap(const Component* widget) { Tap(CenterOf(widget->GetNode())); }
};

}  // namespace yx
