#pragma once

#include <string>

#include "engine/core/geometry.h"

namespace yx {

enum class Key { None, Backspace, Delete, Left, Right, Home, End, Enter, Escape, Paste, Copy, SelectAll };

/// Something that the player or the desktop did. Mouse and touch are one pointer.
struct InputEvent {
  enum class Kind {
    PointerDown,
    PointerMove,
    PointerUp,
    Wheel,
    Key,
    Text,
    Composition,
    FocusGained,
    FocusLost,
    Paused,
    Resumed,
    Quit
  };

  Kind kind = Kind::PointerMove;
  Vector2 position;  ///< Screen pixels, y up.
  Vector2 wheel;     ///< Notches; y is positive away from the player.
  Key key = Key::None;
  std::string text;  ///< Typed text, or the input method's unfinished text.
  /// Where the input method puts the caret within its unfinished text, in characters; -1 for its end.
  int compositionCaret = -1;
};

}  // namespace yx
