#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/time/date_time.h"

namespace yx {

/// The framework clock: the server's time plus the real time since it was told, so that changing the device's clock
/// does not move it. Until `SetServerTime` it is anchored to the device. Unix times are seconds with their fraction.
class TimeUtil {
 public:
  static DateTime UtcNow();
  static DateTime LocalNow() { return UtcNow().ToLocalTime(); }
  static double CurrentUnixTime() { return ToUnixTime(UtcNow()); }
  /// The local zone's offset from UTC without daylight saving, and its whole hours.
  static TimeSpan BaseUtcOffset();
  static int TimezoneOffset() { return BaseUtcOffset().Hours(); }
  static void SetServerTime(double unixTime);

  static double ToUnixTime(DateTime dateTime, bool toMillisecond = false);
  static double DateTimeToUnixTime(DateTime dateTime) { return ToUnixTime(dateTime); }
  static DateTime ToUtcDateTime(double unixTime) { return DateTime::UnixEpoch().AddSeconds(unixTime); }
  static DateTime ToLocalDateTime(double unixTime) { return ToUtcDateTime(unixTime).ToLocalTime(); }
  static DateTime UnixTimeToUtcDateTime(double unixTime) { return ToUtcDateTime(unixTime); }
  static DateTime UnixTimeToLocalDateTime(double unixTime) { return ToLocalDateTime(unixTime); }

  /// The absolute difference.
  static double SecondsElapsed(double unixTime) { return SecondsElapsed(CurrentUnixTime(), unixTime); }
  static double SecondsElapsed(double unixTime1, double unixTime2);
  static bool IsSameDay(DateTime dt1, DateTime dt2) { return dt1.Date() == dt2.Date(); }
  static bool IsUtcSameDay(double unixTime1, double unixTime2);
  static bool IsLocalSameDay(double unixTime1, double unixTime2);
  static DateTime ToZeroOfTheDay(DateTime dt) { return dt.Date().WithKind(DateTimeKind::Unspecified); }
  static double GetFinishUnixTime(int64_t startUnixTime, int addMonths, int addDays, int addHours, int addMinutes,
                                  int addSeconds);
  /// The calendar days touched from the start's day to the end's, counting both.
  static int GetCrossDaysSpan(double startUnixTime, double endUnixTime, bool useUtc);
  /// The month boundaries between the two times, whatever their order.
  static int GetCrossMonthsSpan(double startUnixTime, double endUnixTime, bool useUtc);

  static std::string ToISO8601String(DateTime dt) { return dt.ToIso8601(); }
  static bool TryParseISO8601String(std::string_view text, DateTime& dt);
};

}  // namespace yx
