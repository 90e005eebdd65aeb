#pragma once

#include <string>

#include "engine/time/date_time.h"

namespace yx {

/// Dates as people speak of them.
class DateTimeExtension {
 public:
  /// How long ago a local time was: "刚刚", "3天前", "去年".
  static std::string ToFriendlyDateTime(DateTime self, DateTime now = DateTime::Now());
  /// Midnight of the week's Monday.
  static DateTime StartOfWeek(DateTime self) { return self.Date().AddDays(-((self.DayOfWeek() + 6) % 7)); }
};

}  // namespace yx
