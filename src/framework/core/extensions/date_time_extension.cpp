/*
 * Words a time relative to `now`, testing the nearest range first: today, yesterday, this week,
 * last week, then years, months and weeks. Each test relies on the earlier ones having failed, so
 * their order matters.
 */
#include "framework/core/extensions/date_time_extension.h"

#include "engine/core/format.h"
#include "engine/core/saturate.h"

namespace yx {
namespace {

constexpr int kDaysPerWeek = 7;

std::string EarlierToday(TimeSpan span) {
  if (span.TotalMinutes() < 1) return "刚刚";
  return span.Hours() < 1 ? Format("{0}分钟前", span.Minutes()) : Format("{0}小时前", span.Hours());
}

}  // namespace

std::string DateTimeExtension::ToFriendlyDateTime(DateTime self, DateTime now) {
  const TimeSpan span = now - self;
  if (self.Date() == now.Date()) return EarlierToday(span);
  if (self > now) return self.ToString("yyyy年M月d日");
  if (self.Date() == now.Date().AddDays(-1)) return "昨天";

  const DateTime week = StartOfWeek(now);
  if (self >= week) return Format("{0}天前", span.Days());
  if (self >= week.AddDays(-kDaysPerWeek)) return "上周";

  // Calendar numbers are compared, not elapsed time: December seen from January is one year back.
  const int years = now.Year() - self.Year(), months = now.Month() - self.Month();
  if (years > 0) return years == 1 ? "去年" : Format("{0}年前", years);
  if (months > 0) return months == 1 ? "上个月" : Format("{0}个月前", months);
  // Only earlier weeks of the present month get here; 15 days is about 2.14 weeks and counts as 3.
  return Format("{0}周前", CeilTo(span.TotalDays() / kDaysPerWeek));
}

}  // namespace yx
