#pragma once

#include <string>
#include <vector>

namespace yx {

/// The six field texts of a schedule.
struct CronExpression {
  std::string Seconds = "*";
  std::string Minutes = "*";
  std::string Hours = "*";
  std::string Days = "*";
  std::string Months = "*";
  std::string DaysOfWeek = "*";

  std::string ToString() const;
};

/// Writes the common schedules. Each takes no value, one value, a list, or a range with an optional interval.
class CronBuilder {
 public:
  enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };
  using DayFilter = std::vector<DayOfWeek>;

  static CronExpression CreateSecondlyTrigger() { return {}; }

  static CronExpression CreateMinutelyTrigger(int second = 0) { return CreateMinutelyTrigger(std::vector{second}); }
  static CronExpression CreateMinutelyTrigger(std::vector<int> seconds);
  static CronExpression CreateMinutelyTrigger(int first, int last, int interval = 1);

  static CronExpression CreateHourlyTrigger(int minute = 0) { return CreateHourlyTrigger(std::vector{minute}); }
  static CronExpression CreateHourlyTrigger(std::vector<int> minutes);
  static CronExpression CreateHourlyTrigger(int first, int last, int interval = 1);

  static CronExpression CreateDailyTrigger(int hour = 0) { return CreateDailyTrigger(std::vector{hour}); }
  static CronExpression CreateDailyTrigger(std::vector<int> hours);
  static CronExpression CreateDailyTrigger(int first, int last, int interval = 1);

  static CronExpression CreateDailyTrigger(const DayFilter& days) { return CreateDailyTrigger(0, days); }
  static CronExpression CreateDailyTrigger(int hour, const DayFilter& days);
  static CronExpression CreateDailyTrigger(std::vector<int> hours, const DayFilter& days);
  static CronExpression CreateDailyTrigger(int first, int last, const DayFilter& days);
  static CronExpression CreateDailyTrigger(int first, int last, int interval, const DayFilter& days);

  /// These two take the hours in any form of `CreateDailyTrigger`.
  template <class... Hours>
  static CronExpression CreateDailyOnlyWeekDayTrigger(const Hours&... hours) {
    using enum DayOfWeek;
    return CreateDailyTrigger(hours..., DayFilter{Monday, Tuesday, Wednesday, Thursday, Friday});
  }
  template <class... Hours>
  static CronExpression CreateDailyOnlyWeekEndTrigger(const Hours&... hours) {
    return CreateDailyTrigger(hours..., DayFilter{DayOfWeek::Sunday, DayOfWeek::Saturday});
  }

  static CronExpression CreateMonthlyTrigger(int day = 1) { return CreateMonthlyTrigger(std::vector{day}); }
  static CronExpression CreateMonthlyTrigger(std::vector<int> days);
  static CronExpression CreateMonthlyTrigger(int first, int last, int interval = 1);

  static CronExpression CreateYearlyTrigger(int month = 1) { return CreateYearlyTrigger(std::vector{month}); }
  static CronExpression CreateYearlyTrigger(std::vector<int> months);
  static CronExpression CreateYearlyTrigger(int first, int last, int interval = 1);
};

}  // namespace yx
