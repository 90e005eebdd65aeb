#include "framework/services/cron/cron_schedule.h"

#include "engine/core/strings.h"
#include "framework/services/cron/cron_builder.h"

namespace yx {
namespace {

/// The calendar repeats after this time, weekdays included: what has not matched by then never will.
constexpr int kCalendarCycleYears = 400;

}  // namespace

CronSchedule::CronSchedule(std::string_view seconds, std::string_view minutes, std::string_view hours,
                           std::string_view days, std::string_view months, std::string_view daysOfWeek)
    : _seconds(seconds), _minutes(minutes), _hours(hours), _days(days), _months(months), _daysOfWeek(daysOfWeek) {}

CronSchedule CronSchedule::Parse(std::string_view cronExpression) {
  const std::vector<std::string> fields = Split(cronExpression, ' ');
  if (fields.size() != 6) throw std::invalid_argument("cronExpression");
  return Parse(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]);
}

CronSchedule CronSchedule::Parse(std::string_view seconds, std::string_view minutes, std::string_view hours,
                                 std::string_view days, std::string_view months, std::string_view daysOfWeek) {
  const std::pair<std::string_view, const char*> fields[] = {{seconds, "seconds"}, {minutes, "minutes"},
                                                             {hours, "hours"},     {days, "days"},
                                                             {months, "months"},   {daysOfWeek, "daysOfWeek"}};
  for (const auto& [text, name] : fields) {
    if (text.empty()) throw std::invalid_argument(name);
  }
  return {seconds, minutes, hours, days, months, daysOfWeek};
}

std::optional<TimeSpan> CronSchedule::FirstTimeFrom(TimeSpan earliest) const {
  for (const int hour : _hours.Values()) {
    if (hour < earliest.Hours()) continue;
    for (const int minute : _minutes.Values()) {
      const int second = _seconds.Next(static_cast<int>((earliest - TimeSpan(hour, minute, 0)).TotalSeconds()));
      if (second != CronEntryBase::RolledOver) return TimeSpan(hour, minute, second);
    }
  }
  return std::nullopt;
}

bool CronSchedule::GetNext(DateTime start, DateTime end, DateTime& next) const {
  next = DateTime();
  const DateTime earliest = start.AddTicks(TimeSpan::kTicksPerSecond - start.Ticks() % TimeSpan::kTicksPerSecond);
  end = std::min(end, earliest.AddYears(kCalendarCycleYears + 1));
  for (DateTime from = earliest; from < end;) {
    if (!_months.Allows(from.Month())) {
      from = from.Date().AddDays(1 - from.Day()).AddMonths(1);
      continue;
    }
    const bool day_matches = _days.Allows(from.Day()) && _daysOfWeek.Allows(from.DayOfWeek());
    if (const std::optional<TimeSpan> time = day_matches ? FirstTimeFrom(from.TimeOfDay()) : std::nullopt) {
      if (from.Date() + *time >= end) return false;
      next = from.Date() + *time;
      return true;
    }
    from = from.Date().AddDays(1);
  }
  return false;
}

std::vector<DateTime> CronSchedule::GetAll(DateTime start, DateTime end) const {
  std::vector<DateTime> moments;
  for (DateTime next; GetNext(start, end, next); start = next) moments.push_back(next);
  return moments;
}

std::string CronSchedule::ToString() const {
  const CronExpression fields{_seconds.Expression(), _minutes.Expression(), _hours.Expression(),
                              _days.Expression(),    _months.Expression(),  _daysOfWeek.Expression()};
  return fields.ToString();
}

}  // namespace yx
