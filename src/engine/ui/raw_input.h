#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/geometry.h"

namespace yx {

struct Touch {
  enum class Phase { Began, Moved, Stationary, Ended, Canceled };

  int64_t finger = 0;
  Vector2 position;  ///< Screen pixels.
  Phase phase = Phase::Began;
};

/// The devices as they stand in this frame, for tools that poll instead of handling a widget's events.
class RawInput {
 public:
  // Buttons are 0 left, 1 right and 2 middle.
  static bool WasButtonPressed(int button);
  static bool IsButtonHeld(int button);
  static bool WasButtonReleased(int button);
  /// In pixels, during this frame.
  static Vector2 MouseMovement();
  /// In notches, during this frame.
  static float Wheel();
  /// By its lower-case letter.
  static bool IsKeyHeld(char key);
  static std::vector<Touch> Touches();

  // The platform reports as it polls for a frame's events. The left button is `Input`'s pointer.
  static void ReportButton(int button, bool down);
  static void ReportMovement(Vector2 pixels);
  static void ReportWheel(float notches);
  static void ReportKey(char key, bool down);
  static void ReportTouch(const Touch& touch);
};

}  // namespace yx
