/*
 * The base of the widget tests. It sets up a canvas, shows XML on it, finds nodes by name and
 * turns taps and drags into queued input events, running frames after each so that the next step
 * sees their effect.
 */
#pragma once

#include "engine/layout/layout.h"
#include "engine/ui/screen.h"
#include "engine/widgets/widgets.h"
#include "support/engine_test.h"

namespace yx {

/// A canvas on which a pixel is a unit, and a hand to play on it.
class WidgetTest : public EngineTest {
 protected:
  WidgetTest() {
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
  }

  Node* Show(std::string_view xml) {
    Node* root = Template::Parse(xml, "Test.xml")->Instantiate(canvas);
    RunFrames();
    return root;
  }
  Node* Named(std::string_view name) const { return &*Ref(canvas->FindDescendant(name)); }
  template <class T>
  T& Get(std::string_view name) const {
    return *Ref(Named(name)->GetComponent<T>());
  }

  void Send(InputEvent event) {
    platform.Queue(std::move(event));
    RunFrames();
  }
  static Vector2 Middle(const Node* node) { return Screen::BoundsOf(node).Center(); }
  // A drag by nothing: down, ten moves on the spot, up.
  void Tap(const Node* node) { Drag(node, {}); }
  /// Lets go while still moving.
  void Drag(const Node* node, Vector2 by) {
    constexpr int kSteps = 10;
    const Vector2 from = Middle(node);
    Send({.kind = InputEvent::Kind::PointerDown, .position = from});
    // The last step already reaches the goal and the release follows there directly, with no pause
    // in which the movement could die down.
    for (int step = 1; step <= kSteps; ++step) Send({.position = from + by * step / kSteps});
    Send({.kind = InputEvent::Kind::PointerUp, .position = from + by});
  }

  Node* canvas = Node::Create("Canvas");
};

}  // namespace yx
