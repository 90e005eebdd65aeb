/*
 * Turns calendar fields, Unix times and fractional units into counts of 100-nanosecond ticks, and
 * back again. A date is held as ticks since midnight on 01/01/0001, and the standard chrono
 * calendar supplies the conversion between day numbers and year, month and day. Building a date
 * from fields throws when they name nothing real, while the arithmetic ends in FromTicks, which
 * clamps to the supported range. The day and month getters divide the ticks and rely on that
 * range, since a negative count would round the wrong way.
 */
#include "engine/time/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

namespace yx {
namespace {

constexpr int kLastYear = 9999;
constexpr int64_t kDaysBeforeUnixEpoch = 719'162;
constexpr int64_t kDaysInRange = 3'652'059;
constexpr int64_t kUnixEpochTicks = kDaysBeforeUnixEpoch * TimeSpan::kTicksPerDay;
constexpr int64_t kMaxTicks = kDaysInRange * TimeSpan::kTicksPerDay - 1;
// Below the int64_t limit of about 9.22e18, so the product in SpanOf cannot overflow, yet longer
// than the whole range of dates.
constexpr double kLongestSpanTicks = 4e18;

/// Scales the whole units and the fraction apart: a Unix time in ticks has more digits than a double holds.
TimeSpan SpanOf(double amount, int64_t ticks_per_unit) {
  // NaN would pass through the clamp, and converting it to an integer is undefined, so it becomes
  // an empty span. Infinities are clamped like other large amounts.
  if (std::isnan(amount)) return {};
  const double limit = kLongestSpanTicks / static_cast<double>(ticks_per_unit);
  double whole = 0;
  // Both parts carry the sign of the amount: -1.5 seconds gives -1 and -0.5, which add up to
  // -15,000,000 ticks.
  const double fraction = std::modf(std::clamp(amount, -limit, limit), &whole);
  return TimeSpan(static_cast<int64_t>(whole) * ticks_per_unit +
                  std::llround(fraction * static_cast<double>(ticks_per_unit)));
}

// Shifts the day count from year 1 to chrono's epoch of 1970: tick 0 is day -719,162, which is
// 01/01/0001.
std::chrono::year_month_day CivilDate(int64_t ticks) {
  return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::kTicksPerDay - kDaysBeforeUnixEpoch));
}

DateTime AfterUnixEpoch(int64_t units, int64_t ticks_per_unit) {
  // Clamping the units before they are multiplied keeps the product within int64_t. The limit
  // still reaches past both ends of the range from 1970, so FromTicks saturates the result.
  const int64_t limit = kMaxTicks / ticks_per_unit;
  return DateTime::UnixEpoch().AddTicks(std::clamp(units, -limit, limit) * ticks_per_unit);
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) { return SpanOf(milliseconds, kTicksPerMillisecond); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return SpanOf(seconds, kTicksPerSecond); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return SpanOf(minutes, kTicksPerMinute); }
TimeSpan TimeSpan::FromHours(double hours) { return SpanOf(hours, kTicksPerHour); }
TimeSpan TimeSpan::FromDays(double days) { return SpanOf(days, kTicksPerDay); }

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : kind_(kind) {
  // DaysInMonth itself throws for a month outside 1 to 12, with the same exception type as the
  // check below.
  const bool date_exists = year >= 1 && year <= kLastYear && day >= 1 && day <= DaysInMonth(year, month);
  const bool time_exists = hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
  if (!date_exists || !time_exists) throw std::out_of_range("No such date or time");
  const std::chrono::sys_days date = std::chrono::year(year) / month / day;
  ticks_ = kUnixEpochTicks + date.time_since_epoch().count() * TimeSpan::kTicksPerDay +
           TimeSpan(hour, minute, second).Ticks();
}

DateTime DateTime::FromTicks(int64_t ticks, DateTimeKind kind) {
  DateTime result;
  // TimeOfDay and CivilDate need a count that is not negative, and the calendar stops at the last
  // tick of 9999.
  result.ticks_ = std::clamp<int64_t>(ticks, 0, kMaxTicks);
  result.kind_ = kind;
  return result;
}

DateTime DateTime::MaxValue() { return FromTicks(kMaxTicks); }
DateTime DateTime::UnixEpoch() { return FromTicks(kUnixEpochTicks, DateTimeKind::Utc); }
DateTime DateTime::FromUnixSeconds(int64_t seconds) { return AfterUnixEpoch(seconds, TimeSpan::kTicksPerSecond); }
DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
  return AfterUnixEpoch(milliseconds, TimeSpan::kTicksPerMillisecond);
}

bool DateTime::IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DateTime::DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) throw std::out_of_range("No such month");
  // The bool adds 1 for February in a leap year: 29 in 2000 and 2024, 28 in 1900.
  return kDays[month - 1] + (month == 2 && IsLeapYear(year));
}

int DateTime::Year() const { return static_cast<int>(CivilDate(ticks_).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CivilDate(ticks_).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CivilDate(ticks_).day())); }
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }
// The first day of the year 1 was a Monday.
int DateTime::DayOfWeek() const { return static_cast<int>((ticks_ / TimeSpan::kTicksPerDay + 1) % 7); }

DateTime DateTime::AddTicks(int64_t ticks) const {
  // Both terms are at most kMaxTicks in size, so the sum, about 6.3e18 at most, cannot overflow
  // before it is clamped.
  return FromTicks(ticks_ + std::clamp(ticks, -kMaxTicks, kMaxTicks), kind_);
}

DateTime DateTime::AddMonths(int64_t months) const {
  // Months counted from a year 0, so January of year 1 is 12. The limits below are compared
  // without adding `months` first, because that sum could overflow.
  const int64_t current = Year() * 12 + Month() - 1;
  if (months < 12 - current) return FromTicks(0, kind_);
  if (months >= (kLastYear + 1) * 12 - current) return FromTicks(kMaxTicks, kind_);
  const int year = static_cast<int>((current + months) / 12);
  const int month = static_cast<int>((current + months) % 12) + 1;
  // From 31 January 2024, one month on is 24288 + 1: year 2024, month 2, and day 31 is lowered to
  // 29. The time is added back separately because the constructor takes whole seconds only.
  return DateTime(year, month, std::min(Day(), DaysInMonth(year, month)), 0, 0, 0, kind_) + TimeOfDay();
}

int64_t DateTime::ToUnixSeconds() const {
  // Subtraction ignores the kind, so the value must be brought to UTC first or the local offset
  // would stay in the result.
  return (ToUniversalTime() - UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond;
}

int64_t DateTime::ToUnixMilliseconds() const {
  return (ToUniversalTime() - UnixEpoch()).Ticks() / TimeSpan::kTicksPerMillisecond;
}

}  // namespace yx
