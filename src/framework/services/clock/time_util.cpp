#include "framework/services/clock/time_util.h"

#include <algorithm>
#include <cmath>

#include "engine/core/global.h"
#include "engine/time/time.h"

namespace yx {
namespace {

struct Anchor {
  /// The Unix time at which the real time since launch was zero.
  double _diffUnixTime = TimeUtil::ToUnixTime(DateTime::UtcNow()) - Time::Now(Clock::Real);
};

DateTime ToDateTime(double unixTime, bool useUtc) {
  return useUtc ? TimeUtil::ToUtcDateTime(unixTime) : TimeUtil::ToLocalDateTime(unixTime);
}

}  // namespace

DateTime TimeUtil::UtcNow() { return ToUtcDateTime(Global<Anchor>()._diffUnixTime + Time::Now(Clock::Real)); }
void TimeUtil::SetServerTime(double unixTime) { Global<Anchor>()._diffUnixTime = unixTime - Time::Now(Clock::Real); }

TimeSpan TimeUtil::BaseUtcOffset() {
  // Daylight saving puts the clock forward in one of these two months, whichever the hemisphere.
  const DateTime january(DateTime::UtcNow().Year(), 1, 1, 0, 0, 0, DateTimeKind::Utc);
  const DateTime july = january.AddMonths(6);
  return std::min(january.ToLocalTime() - january, july.ToLocalTime() - july);
}

double TimeUtil::ToUnixTime(DateTime dateTime, bool toMillisecond) {
  const TimeSpan since_epoch = dateTime.ToUniversalTime() - DateTime::UnixEpoch();
  return toMillisecond ? since_epoch.TotalMilliseconds() : since_epoch.TotalSeconds();
}

double TimeUtil::SecondsElapsed(double unixTime1, double unixTime2) { return std::abs(unixTime1 - unixTime2); }

bool TimeUtil::IsUtcSameDay(double unixTime1, double unixTime2) {
  return IsSameDay(ToUtcDateTime(unixTime1), ToUtcDateTime(unixTime2));
}

bool TimeUtil::IsLocalSameDay(double unixTime1, double unixTime2) {
  return IsSameDay(ToLocalDateTime(unixTime1), ToLocalDateTime(unixTime2));
}

double TimeUtil::GetFinishUnixTime(int64_t startUnixTime, int addMonths, int addDays, int addHours, int addMinutes,
                                   int addSeconds) {
  const DateTime day = DateTime::FromUnixSeconds(startUnixTime).AddMonths(addMonths).AddDays(addDays);
  return ToUnixTime(day.AddHours(addHours).AddMinutes(addMinutes).AddSeconds(addSeconds));
}

int TimeUtil::GetCrossDaysSpan(double startUnixTime, double endUnixTime, bool useUtc) {
  const TimeSpan span = ToDateTime(endUnixTime, useUtc) - ToZeroOfTheDay(ToDateTime(startUnixTime, useUtc));
  return static_cast<int>(std::ceil(static_cast<float>(span.TotalDays())));
}

int TimeUtil::GetCrossMonthsSpan(double startUnixTime, double endUnixTime, bool useUtc) {
  const DateTime start = ToDateTime(startUnixTime, useUtc);
  const DateTime end = ToDateTime(endUnixTime, useUtc);
  return std::abs((end.Year() - start.Year()) * 12 + end.Month() - start.Month());
}

bool TimeUtil::TryParseISO8601String(std::string_view text, DateTime& dt) {
  const std::optional<DateTime> parsed = DateTime::TryParse(text);
  dt = parsed.value_or(DateTime());
  return parsed.has_value();
}

}  // namespace yx
