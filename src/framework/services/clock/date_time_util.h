#pragma once

#include <cstdint>

#include "engine/time/date_time.h"

namespace yx {

/// Converts between dates and Unix stamps. Stamps are cut off toward zero; dates come back as local time.
class DateTimeUtil {
 public:
  static int64_t DateTimeToTimeStamp(DateTime dateTime) { return dateTime.ToUnixSeconds(); }
  static DateTime TimeStampToDateTime(int64_t timeStamp) { return DateTime::FromUnixSeconds(timeStamp).ToLocalTime(); }
  /// The long stamps count milliseconds.
  static int64_t DateTimeToLongTimeStamp(DateTime dateTime) { return dateTime.ToUnixMilliseconds(); }
  static DateTime LongTimeStampToDateTime(int64_t timeStamp) {
    return DateTime::FromUnixMilliseconds(timeStamp).ToLocalTime();
  }
};

}  // namespace yx
