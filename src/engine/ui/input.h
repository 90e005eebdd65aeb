#pragma once

#include <string_view>

#include "engine/core/geometry.h"
#include "engine/platform/input_event.h"
#include "engine/scene/component.h"

namespace yx {

/// The pointer as a handler sees it, in screen pixels.
struct PointerData {
  Vector2 position;
  Vector2 pressPosition;
  Vector2 delta;   ///< Since the last drag event.
  Vector2 scroll;  ///< Wheel notches.
};

// A component takes input by deriving from these as well. An event goes to the nearest node, from the graphic that was
// hit upwards, that has a running handler of its kind, and to all such handlers on that node.

class PressHandler {
 public:
  virtual void OnPointerDown(const PointerData& pointer) {}
  /// Always follows a press, wherever it ends: also when a drag takes it over or the window loses focus.
  virtual void OnPointerUp(const PointerData& pointer) {}
  virtual void OnPointerClick(const PointerData& pointer) {}
  /// The pressed pointer left the node.
  virtual void OnPointerExit(const PointerData& pointer) {}
  /// While any of a node's handlers says no, the node swallows presses and none of them hears.
  virtual bool AcceptsPress() const { return true; }

 protected:
  ~PressHandler() = default;
};

class DragHandler {
 public:
  virtual void OnBeginDrag(const PointerData& pointer) {}
  virtual void OnDrag(const PointerData& pointer) {}
  virtual void OnEndDrag(const PointerData& pointer) {}

 protected:
  ~DragHandler() = default;
};

class ScrollHandler {
 public:
  virtual void OnScroll(const PointerData& pointer) = 0;

 protected:
  ~ScrollHandler() = default;
};

/// Hears the keyboard while it has the focus.
class KeyboardHandler {
 public:
  virtual void OnKey(Key key) = 0;
  virtual void OnText(std::string_view text) = 0;
  /// The input method's unfinished text, with its caret in characters from the text's start (-1 for its end).
  virtual void OnComposition(std::string_view text, int caret) = 0;
  /// A press elsewhere ends the focus before that press is delivered.
  virtual void OnFocusLost() = 0;

 protected:
  ~KeyboardHandler() = default;
};

/// Turns the platform's events into calls on handlers, and tells the pointer's state.
class Input {
 public:
  static Vector2 PointerPosition();
  static bool IsPointerDown();
  /// Whether the pointer went down, or up, in this frame.
  static bool WasPressed();
  static bool WasReleased();
  /// The node whose press handlers a press at that pixel would reach, if any.
  static Node* PressTargetAt(Vector2 pixel);

  /// Gives the keyboard to a component that is a `KeyboardHandler`, or to nobody.
  static void SetFocus(Component* component);
  static Component* Focus();

 private:
  friend class Engine;
  static void Dispatch(const InputEvent& event);
};

}  // namespace yx
