#pragma once

namespace yx {

/// Whether anybody seems to be at the game. Idle animation rests while nobody is, so that a game left waiting has
/// nothing to draw.
class Presence {
 public:
  static constexpr double kAwayAfterSeconds = 30;

  /// For every input event, a move of the pointer included.
  static void NoteInput();
  static bool IsPlayerAway();
};

}  // namespace yx
