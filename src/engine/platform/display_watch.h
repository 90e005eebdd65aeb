#pragma once

struct SDL_Window;

namespace yx {

/// Learns that the desktop has taken the window away: its display ended, its connection was killed, or another program
/// destroyed it. Left to themselves, the display's libraries would end the process at once, before the game could keep
/// the run; with the watch they go on quietly, and the game ends as a quit would.
class DisplayWatch {
 public:
  /// Watches the window's display from now on. A display other than X's ends the game by the usual events.
  static void Start(SDL_Window* window);
  /// Asks the display whether the window is still there, at most once a second. An answer may come later.
  static void Probe();
  /// Whether the window or its display is gone. Nothing may be drawn or asked of the display after that.
  static bool IsLost();
};

}  // namespace yx
