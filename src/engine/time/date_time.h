#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace yx {

/// A signed length of time, counted in ticks of 100 nanoseconds.
class TimeSpan {
 public:
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
  constexpr TimeSpan(int hours, int minutes, int seconds)
      : ticks_(hours * kTicksPerHour + minutes * kTicksPerMinute + seconds * kTicksPerSecond) {}

  /// These round to the nearest tick, and saturate at about 12,000 years.
  static TimeSpan FromMilliseconds(double milliseconds);
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes);
  static TimeSpan FromHours(double hours);
  static TimeSpan FromDays(double days);

  constexpr int64_t Ticks() const { return ticks_; }
  constexpr int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }
  constexpr double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
  constexpr double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / kTicksPerMillisecond; }

  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
  constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  int64_t ticks_ = 0;
};

enum class DateTimeKind : uint8_t { Unspecified, Utc, Local };

/// A calendar date and time of day in the years 1 to 9999; the default is 01/01/0001. Arithmetic saturates at both
/// ends of that range. Comparing and subtracting ignore the kind.
class DateTime {
 public:
  constexpr DateTime() = default;
  /// Throws std::out_of_range for a date or time that does not exist.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime FromTicks(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  static DateTime MinValue() { return {}; }
  static DateTime MaxValue();
  /// These three are of the kind Utc.
  static DateTime UnixEpoch();
  static DateTime FromUnixSeconds(int64_t seconds);
  static DateTime FromUnixMilliseconds(int64_t milliseconds);
  /// The device's clock, as the running engine reports it.
  static DateTime Now();
  static DateTime UtcNow();

  /// Reads "12/31/2024 23:05:09", "2024/12/31" and ISO 8601; the time is optional. "Z" gives the kind Utc, an offset
  /// the local time of that instant, and neither Unspecified.
  static std::optional<DateTime> TryParse(std::string_view text);
  /// As `TryParse`, but throws std::invalid_argument.
  static DateTime Parse(std::string_view text);

  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);

  int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  int DayOfYear() const;
  /// 0 is Sunday, 6 is Saturday.
  int DayOfWeek() const;
  /// Midnight at the start of this date.
  DateTime Date() const { return *this - TimeOfDay(); }
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::kTicksPerDay); }

  DateTime AddTicks(int64_t ticks) const;
  DateTime AddMilliseconds(double milliseconds) const { return *this + TimeSpan::FromMilliseconds(milliseconds); }
  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
  /// Keeps the day of the month, lowered to the last day of a shorter month.
  DateTime AddMonths(int64_t months) const;
  DateTime AddYears(int years) const { return AddMonths(int64_t{years} * 12); }

  DateTime WithKind(DateTimeKind kind) const { return FromTicks(ticks_, kind); }
  /// An Unspecified value counts as local here...
  DateTime ToUniversalTime() const;
  /// ...and as UTC here.
  DateTime ToLocalTime() const;
  /// Of `ToUniversalTime()`, with the fraction cut off toward zero.
  int64_t ToUnixSeconds() const;
  int64_t ToUnixMilliseconds() const;

  /// "12/31/2024 23:05:09".
  std::string ToString() const;
  /// Replaces yyyy yy MM M dd d HH H hh h mm m ss s and f to fffffff; other characters, and text in single quotes or
  /// after a backslash, are copied.
  std::string ToString(std::string_view pattern) const;
  /// "2024-12-31T23:05:09.0000000", then "Z", the local offset or nothing, according to the kind. `trim_fraction` drops
  /// the fraction's trailing zeros.
  std::string ToIso8601(bool trim_fraction = false) const;

  DateTime operator+(TimeSpan span) const { return AddTicks(span.Ticks()); }
  DateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks()); }
  TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
  bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

 private:
  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace yx
