/*
 * Reads dates from text and writes them by pattern. Parsing goes through a scanner that eats the
 * text from the front, in the order date, time, zone, and throws at the first thing that does not
 * fit; TryParse turns that into an empty result and Parse into an exception that quotes the text.
 * Formatting cuts the pattern into runs of one repeated character and lets each run's length set
 * the width, and the ISO form is built on top of it.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "engine/time/date_time.h"

namespace yx {
namespace {

constexpr size_t kFractionDigits = 7;

/// Walks the text of a date. Whatever does not fit throws.
class DateScanner {
 public:
  explicit DateScanner(std::string_view text) : rest_(text) {}

  DateTime Scan() {
    SkipBlanks();
    DateTime value = ScanDate();
    // After a 'T' the time is required; without it, a digit after the blanks is what announces
    // one.
    const bool has_time = Take('T');
    SkipBlanks();
    if (has_time || CountDigits() > 0) value = value + ScanTime();
    SkipBlanks();
    value = ApplyZone(value);
    SkipBlanks();
    // Number leaves surplus digits unread, so this is what rejects the last digit of "23:055".
    Require(rest_.empty());
    return value;
  }

 private:
  static void Require(bool holds) {
    if (!holds) throw std::invalid_argument("Not a date");
  }

  bool Take(char c) {
    if (!rest_.starts_with(c)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  // With nothing but blanks left the search gives npos, which the minimum turns into the whole
  // remaining length.
  void SkipBlanks() { rest_.remove_prefix(std::min(rest_.find_first_not_of(" \t\r\n"), rest_.size())); }
  size_t CountDigits() const { return std::min(rest_.find_first_not_of("0123456789"), rest_.size()); }

  // Takes at most `max_digits` and needs at least one. Callers ask for seven at most, so the int
  // cannot overflow.
  int Number(size_t max_digits) {
    const size_t count = std::min(CountDigits(), max_digits);
    Require(count > 0);
    int number = 0;
    for (char digit : rest_.substr(0, count)) number = number * 10 + (digit - '0');
    rest_.remove_prefix(count);
    return number;
  }

  DateTime ScanDate() {
    // Must be counted before the digits are taken: exactly four mean year, month, day; otherwise
    // the order is month, day, year.
    const bool year_first = CountDigits() == 4;
    const int first = Number(4);
    Require(Take('-') || Take('/'));
    const int second = Number(2);
    Require(Take('-') || Take('/'));
    // Rejects a two-digit year such as "12/31/24", which would otherwise be read as the year 24.
    Require(year_first ? CountDigits() <= 2 : CountDigits() == 4);
    const int third = Number(4);
    return year_first ? DateTime(first, second, third) : DateTime(third, first, second);
  }

  TimeSpan ScanTime() {
    const int hour = Number(2);
    Require(Take(':'));
    const int minute = Number(2);
    const int second = Take(':') ? Number(2) : 0;
    Require(hour < 24 && minute < 60 && second < 60);
    return TimeSpan(hour, minute, second) + (Take('.') ? ScanFraction() : TimeSpan());
  }

  TimeSpan ScanFraction() {
    const size_t digits = CountDigits();
    // Digits past the seventh are cut off, not rounded. ".5" reads 5 and is multiplied by ten six
    // times, giving 5,000,000 ticks, half a second.
    int64_t ticks = Number(kFractionDigits);
    for (size_t i = digits; i < kFractionDigits; ++i) ticks *= 10;
    rest_.remove_prefix(CountDigits());
    return TimeSpan(ticks);
  }

  DateTime ApplyZone(DateTime value) {
    if (Take('Z')) return value.WithKind(DateTimeKind::Utc);
    const bool east = Take('+');
    if (!east && !Take('-')) return value;
    const int hours = Number(2);
    const int minutes = Take(':') || CountDigits() > 0 ? Number(2) : 0;
    Require(hours <= 14 && minutes < 60);
    const TimeSpan offset(hours, minutes, 0);
    // An eastern clock is ahead of UTC, so its offset is subtracted: 23:05+08:00 is 15:05 UTC,
    // which is then converted to local time.
    return (east ? value - offset : value + offset).WithKind(DateTimeKind::Utc).ToLocalTime();
  }

  // The part not read yet. It views the caller's text, which must outlive the scanner.
  std::string_view rest_;
};

/// The text for a run of one pattern letter; any other run stands for itself.
std::string FormatRun(const DateTime& value, std::string_view run) {
  const auto padded = [&](int number) { return fmt::format("{:0{}}", number, run.size()); };
  switch (run[0]) {
    case 'y':
      return padded(run.size() <= 2 ? value.Year() % 100 : value.Year());
    case 'M':
      return padded(value.Month());
    case 'd':
      return padded(value.Day());
    case 'H':
      return padded(value.Hour());
    case 'h':
      // Maps 0 and 12 to 12, and 13 to 1.
      return padded((value.Hour() + 11) % 12 + 1);
    case 'm':
      return padded(value.Minute());
    case 's':
      return padded(value.Second());
    case 'f':
      // Pads to seven digits before cutting, so leading zeros survive and the fraction is
      // truncated: 1,234,567 ticks give "123" for fff.
      return fmt::format("{:07}", value.Ticks() % TimeSpan::kTicksPerSecond).substr(0, run.size());
    default:
      return std::string(run);
  }
}

}  // namespace

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
  try {
    // Both the scanner's invalid_argument and the constructor's out_of_range, as for 02/30/2024,
    // are logic errors and are caught here.
    return DateScanner(text).Scan();
  } catch (const std::logic_error&) {
    return std::nullopt;
  }
}

DateTime DateTime::Parse(std::string_view text) {
  if (const std::optional<DateTime> value = TryParse(text)) return *value;
  throw std::invalid_argument(fmt::format("Not a date: {}", text));
}

std::string DateTime::ToString() const {
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", Month(), Day(), Year(), Hour(), Minute(), Second());
}

std::string DateTime::ToString(std::string_view pattern) const {
  std::string text;
  while (!pattern.empty()) {
    // Counts a backslash with its character, or the two quotes. An unclosed quote runs to the end
    // of the pattern, and the minimum below keeps the step within it.
    size_t used = 2;
    if (pattern[0] == '\\') {
      text += pattern.substr(1, 1);
    } else if (pattern[0] == '\'') {
      const std::string_view quoted = pattern.substr(1, pattern.find('\'', 1) - 1);
      text += quoted;
      used += quoted.size();
    } else {
      used = pattern.find_first_not_of(pattern[0]);
      text += FormatRun(*this, pattern.substr(0, used));
    }
    pattern.remove_prefix(std::min(used, pattern.size()));
  }
  return text;
}

std::string DateTime::ToIso8601(bool trim_fraction) const {
  std::string text = ToString("yyyy-MM-ddTHH:mm:ss.fffffff");
  if (trim_fraction) {
    // The decimal point stops the trimming, so zeros of the seconds stay: "10.0000000" becomes
    // "10." and then "10".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  if (kind_ == DateTimeKind::Utc) return text + 'Z';
  if (kind_ == DateTimeKind::Unspecified) return text;
  const TimeSpan offset = *this - ToUniversalTime();
  // The sign is written apart because both parts of a negative offset are negative, and at minus
  // 30 minutes the hours are 0 and would lose it.
  return fmt::format("{}{}{:02}:{:02}", text, offset < TimeSpan() ? '-' : '+', std::abs(offset.Hours()),
                     std::abs(offset.Minutes()));
}

}  // namespace yx
