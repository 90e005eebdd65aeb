#pragma once

#include <cstdint>

namespace yx {

/// Game time follows the time scale and does not leap after a stall; real time does neither.
enum class Clock { Game, Real };

/// The frame's clocks, in seconds, and the device's calendar clock.
class Time {
 public:
  static constexpr float kFixedDelta = 0.02f;

  /// Since launch, as of the start of this frame.
  static double Now(Clock clock = Clock::Game);
  /// The length of this frame.
  static float Delta(Clock clock = Clock::Game);
  static int64_t FrameCount();
  static float Scale();
  static void SetScale(float scale);

  static int64_t UtcNowMilliseconds();
  /// Local time minus UTC.
  static int LocalOffsetSeconds();

 private:
  friend class Engine;
  static void BeginFrame(double realSeconds);
};

}  // namespace yx
