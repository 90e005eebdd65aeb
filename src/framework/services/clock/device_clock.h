#pragma once

#include <cstdint>

#include "engine/time/date_time.h"

namespace yx::device {

/// A clock in whole Unix seconds and in ticks. It reads the device's clock once, and then follows the real time since
/// launch.
class TimeUtil {
 public:
  static int Now();
  static int64_t Ticks();
  /// Reads the device's clock anew.
  static void InitializeLocalTime();

  /// Whole seconds, rounded down.
  static double DateTimeToUnixTimestamp(DateTime dateTime);
  static int64_t DateTimeToUnixTimestampTicks(DateTime dateTime);
  static DateTime UnixTimestampToDateTime(double timestamp) { return DateTime::UnixEpoch().AddSeconds(timestamp); }

  /// The seconds until `t` and since `t`, never negative.
  static int After(int t);
  static int Since(int t);
  /// These two go by the device's clock as it is now.
  static bool IsUtcToday(double timestamp);
  static bool IsLocalToday(double timestamp);

  static DateTime LocalNow() { return UnixTimestampToDateTime(Now()).ToLocalTime(); }
  static int LocalYear() { return LocalNow().Year(); }
  static int LocalMonth() { return LocalNow().Month(); }
  static int LocalDay() { return LocalNow().Day(); }
  /// 0 is Sunday.
  static int LocalWeek() { return LocalNow().DayOfWeek(); }
  static int LocalDaysInMonth() { return DateTime::DaysInMonth(LocalYear(), LocalMonth()); }
  static TimeSpan LocalTimeOfDay() { return LocalNow().TimeOfDay(); }
  /// Both ends count. A range over midnight holds no time.
  static bool LocalInRange(TimeSpan start, TimeSpan end) { return !IsLocalBefore(start) && !IsLocalAfter(end); }
  static bool IsLocalBefore(TimeSpan ts) { return LocalTimeOfDay() < ts; }
  static bool IsLocalAfter(TimeSpan ts) { return LocalTimeOfDay() > ts; }

  /// Whole hours from UTC, with daylight saving.
  static int GetLocalTimeZone();
  /// Without daylight saving.
  static TimeSpan GetLocalTimeZoneOffset();
  static DateTime ToZeroOfTheDay(DateTime dt);
};

}  // namespace yx::device
