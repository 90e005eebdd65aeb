#include "framework/services/clock/device_clock.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/time/time.h"
#include "framework/services/clock/time_util.h"

namespace yx::device {
namespace {

/// The readings at which the real time since launch was zero, and the last ones given out.
struct Anchor {
  int64_t StartTimeSpan = 0;
  int64_t StartTsTicks = 0;
  int now = 0;
  int64_t ticks = 0;
};

float RealSeconds() { return static_cast<float>(Time::Now(Clock::Real)); }
int64_t WholeRealSeconds() { return static_cast<int64_t>(RealSeconds()); }
int64_t RealTicks() { return static_cast<int64_t>(RealSeconds() * static_cast<float>(TimeSpan::kTicksPerSecond)); }
int NotNegative(int64_t seconds) { return static_cast<int>(std::clamp<int64_t>(seconds, 0, INT32_MAX)); }

}  // namespace

int TimeUtil::Now() {
  Anchor& anchor = Global<Anchor>();
  if (anchor.now == 0) InitializeLocalTime();
  return anchor.now = NotNegative(anchor.StartTimeSpan + WholeRealSeconds());
}

int64_t TimeUtil::Ticks() {
  Anchor& anchor = Global<Anchor>();
  if (anchor.ticks == 0) InitializeLocalTime();
  return anchor.ticks = anchor.StartTsTicks + RealTicks();
}

void TimeUtil::InitializeLocalTime() {
  const DateTime device_time = DateTime::UtcNow();
  Global<Anchor>().StartTimeSpan = device_time.ToUnixSeconds() - WholeRealSeconds();
  Global<Anchor>().StartTsTicks = DateTimeToUnixTimestampTicks(device_time) - RealTicks();
}

double TimeUtil::DateTimeToUnixTimestamp(DateTime dateTime) {
  return static_cast<double>(dateTime.AddTicks(-(dateTime.Ticks() % TimeSpan::kTicksPerSecond)).ToUnixSeconds());
}

int64_t TimeUtil::DateTimeToUnixTimestampTicks(DateTime dateTime) {
  return (dateTime.ToUniversalTime() - DateTime::UnixEpoch()).Ticks();
}

int TimeUtil::After(int t) { return NotNegative(int64_t{t} - Now()); }
int TimeUtil::Since(int t) { return NotNegative(int64_t{Now()} - t); }

bool TimeUtil::IsUtcToday(double timestamp) {
  return UnixTimestampToDateTime(timestamp).Date() == DateTime::UtcNow().Date();
}

bool TimeUtil::IsLocalToday(double timestamp) {
  return UnixTimestampToDateTime(timestamp).ToLocalTime().Date() == DateTime::Now().Date();
}

int TimeUtil::GetLocalTimeZone() { return TimeSpan(0, 0, Time::LocalOffsetSeconds()).Hours(); }
TimeSpan TimeUtil::GetLocalTimeZoneOffset() { return yx::TimeUtil::BaseUtcOffset(); }
DateTime TimeUtil::ToZeroOfTheDay(DateTime dt) { return yx::TimeUtil::ToZeroOfTheDay(dt); }

}  // namespace yx::device
