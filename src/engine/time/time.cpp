/*
 * Keeps one global set of frame clocks, which BeginFrame advances and the getters read, so the
 * times stay the same between two calls of it; calendar queries go straight to the platform.
 */
#include "engine/time/time.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/platform/platform.h"

namespace yx {
namespace {

constexpr double kLongestGameFrame = 1.0 / 3;

struct Clocks {
  double game = 0, real = 0;
  float gameDelta = 0, realDelta = 0, scale = 1;
  int64_t frame = 0;
};

}  // namespace

double Time::Now(Clock clock) { return clock == Clock::Game ? Global<Clocks>().game : Global<Clocks>().real; }
float Time::Delta(Clock clock) {
  return clock == Clock::Game ? Global<Clocks>().gameDelta : Global<Clocks>().realDelta;
}
int64_t Time::FrameCount() { return Global<Clocks>().frame; }
float Time::Scale() { return Global<Clocks>().scale; }
void Time::SetScale(float scale) { Global<Clocks>().scale = std::max(scale, 0.f); }
int64_t Time::UtcNowMilliseconds() { return Platform::Current().UtcNowMilliseconds(); }
int Time::LocalOffsetSeconds() { return Platform::Current().LocalOffsetSeconds(); }

void Time::BeginFrame(double realSeconds) {
  Clocks& clocks = Global<Clocks>();
  // The cap comes before the scale: a stall of 2 seconds at scale 0.5 moves real time by 2, but
  // game time by 1/3 * 0.5, about 0.17.
  const double gameSeconds = std::min(realSeconds, kLongestGameFrame) * clocks.scale;
  ++clocks.frame;
  clocks.real += realSeconds;
  clocks.game += gameSeconds;
  clocks.realDelta = static_cast<float>(realSeconds);
  clocks.gameDelta = static_cast<float>(gameSeconds);
}

}  // namespace yx
