#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/date_time.h"
#include "framework/services/cron/cron_entry.h"

namespace yx {

/// The moments that match six fields: seconds, minutes, hours, days of the month, months, days of the week.
class CronSchedule {
 public:
  CronSchedule(std::string_view seconds, std::string_view minutes, std::string_view hours, std::string_view days,
               std::string_view months, std::string_view daysOfWeek);

  /// Both throw std::invalid_argument, which names the missing argument or is the `CronError` of a field.
  static CronSchedule Parse(std::string_view cronExpression);
  static CronSchedule Parse(std::string_view seconds, std::string_view minutes, std::string_view hours,
                            std::string_view days, std::string_view months, std::string_view daysOfWeek);

  /// Finds the first matching moment after `start` and before `end`.
  bool GetNext(DateTime start, DateTime& next) const { return GetNext(start, DateTime::MaxValue(), next); }
  bool GetNext(DateTime start, DateTime end, DateTime& next) const;
  std::vector<DateTime> GetAll(DateTime start, DateTime end) const;
  std::string ToString() const;

 private:
  std::optional<TimeSpan> FirstTimeFrom(TimeSpan earliest) const;

  SecondsCronEntry _seconds;
  MinutesCronEntry _minutes;
  HoursCronEntry _hours;
  DaysCronEntry _days;
  MonthsCronEntry _months;
  DaysOfWeekCronEntry _daysOfWeek;
};

}  // namespace yx
