/*
 * Builds six-field cron expressions from lists or ranges of numbers. Each trigger fills one field
 * and pins the finer ones to their first value, so that it fires once for each match; coarser
 * fields keep their defaults. The overloads with a day filter build the plain daily expression
 * first and then replace its days of the week.
 */
#include "framework/services/cron/cron_builder.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

namespace yx {
namespace {

// Sorts its own copy: 30, 0, 15 becomes "0,15,30". Duplicates stay, and an empty list gives an
// empty field.
std::string List(std::vector<int> values) {
  std::sort(values.begin(), values.end());
  return fmt::format("{}", fmt::join(values, ","));
}

// From 0 to 30, an interval of 1 gives "0-30" and an interval of 10 gives "0-30/10".
std::string Range(int first, int last, int interval) {
  return interval == 1 ? fmt::format("{}-{}", first, last) : fmt::format("{}-{}/{}", first, last, interval);
}

CronExpression OnlyOn(const CronBuilder::DayFilter& days, CronExpression expression) {
  std::vector<int> numbers;
  // The enum's numeric values go into the expression as they are, so changing them changes the
  // days it fires on.
  for (const CronBuilder::DayOfWeek day : days) numbers.push_back(static_cast<int>(day));
  expression.DaysOfWeek = List(numbers);
  return expression;
}

}  // namespace

std::string CronExpression::ToString() const {
  return fmt::format("{} {} {} {} {} {}", Seconds, Minutes, Hours, Days, Months, DaysOfWeek);
}

CronExpression CronBuilder::CreateMinutelyTrigger(std::vector<int> seconds) { return {List(seconds)}; }
CronExpression CronBuilder::CreateMinutelyTrigger(int first, int last, int interval) {
  return {Range(first, last, interval)};
}

// Without the "0" for the seconds, a matching minute would not be tied to a single second.
CronExpression CronBuilder::CreateHourlyTrigger(std::vector<int> minutes) { return {"0", List(minutes)}; }
CronExpression CronBuilder::CreateHourlyTrigger(int first, int last, int interval) {
  return {"0", Range(first, last, interval)};
}

// Hours 20 and 8 give "0 0 8,20" as the first three fields.
CronExpression CronBuilder::CreateDailyTrigger(std::vector<int> hours) { return {"0", "0", List(hours)}; }
CronExpression CronBuilder::CreateDailyTrigger(int first, int last, int interval) {
  return {"0", "0", Range(first, last, interval)};
}

CronExpression CronBuilder::CreateDailyTrigger(int hour, const DayFilter& days) {
  return OnlyOn(days, CreateDailyTrigger(hour));
}
CronExpression CronBuilder::CreateDailyTrigger(std::vector<int> hours, const DayFilter& days) {
  return OnlyOn(days, CreateDailyTrigger(hours));
}
CronExpression CronBuilder::CreateDailyTrigger(int first, int last, const DayFilter& days) {
  return OnlyOn(days, CreateDailyTrigger(first, last));
}
CronExpression CronBuilder::CreateDailyTrigger(int first, int last, int interval, const DayFilter& days) {
  return OnlyOn(days, CreateDailyTrigger(first, last, interval));
}

CronExpression CronBuilder::CreateMonthlyTrigger(std::vector<int> days) { return {"0", "0", "0", List(days)}; }
CronExpression CronBuilder::CreateMonthlyTrigger(int first, int last, int interval) {
  return {"0", "0", "0", Range(first, last, interval)};
}

// Months 1 and 7 give "0 0 0 1 1,7": midnight on the first day of January and July.
CronExpression CronBuilder::CreateYearlyTrigger(std::vector<int> months) { return {"0", "0", "0", "1", List(months)}; }
CronExpression CronBuilder::CreateYearlyTrigger(int first, int last, int interval) {
  return {"0", "0", "0", "1", Range(first, last, interval)};
}

}  // namespace yx
