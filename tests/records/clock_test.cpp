/*
 * Pins down how dates are parsed, written, shifted and counted, and how the clocks behave when the
 * device's own time is moved. The tests run in a local zone of UTC+8, on which several expected
 * values rest. The last test ends the fixture's engine and launches another on a platform with
 * summer time.
 */
#include "framework/services/clock/date_time_util.h"
#include "framework/services/clock/device_clock.h"
#include "framework/services/clock/time_util.h"
#include "support/engine_test.h"

namespace yx {
namespace {

using ClockTest = EngineTest;

double Unix(const char* text) { return TimeUtil::ToUnixTime(DateTime::Parse(text)); }

TEST_F(ClockTest, ReadsAndWritesIso8601WithItsKind) {
  // The second text is 13:30 UTC, written in the local zone as 21:30+08:00. The third has nine
  // fraction digits, cut to seven: rounding up would leave the year 9999.
  for (const auto& [text, written] : {std::pair{"2024-05-01T08:00:00.120Z", "2024-05-01T08:00:00.1200000Z"},
                                      {"2024-05-01T08:00:00-05:30", "2024-05-01T21:30:00.0000000+08:00"},
                                      {"9999-12-31 23:59:59.999999999", "9999-12-31T23:59:59.9999999"},
                                      {"2/29/2024", "2024-02-29T00:00:00.0000000"}}) {
    EXPECT_EQ(DateTime::Parse(text).ToIso8601(), written);
    EXPECT_EQ(DateTime::Parse(written).ToIso8601(), written);
  }
  for (const char* bad :
       {"", "2023-02-29", "2024-13-01", "0000-01-01", "2024-05-01T", "2024-05-01T24:00", "2024-05-01Zx"}) {
    // Starts from a value other than the default, so that the last check proves that a failed read
    // resets its output.
    DateTime read = DateTime::MaxValue();
    EXPECT_FALSE(TimeUtil::TryParseISO8601String(bad, read)) << bad;
    EXPECT_EQ(read, DateTime());
  }
  EXPECT_EQ(DateTime(2024, 3, 7, 15, 4, 5).ToString("yyyy年M月dd日 hh:mm 'days' \\s"), "2024年3月07日 03:04 days s");
}

TEST_F(ClockTest, CalendarArithmeticSaturates) {
  EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
  EXPECT_EQ(DateTime::UnixEpoch().DayOfWeek(), 4);
  EXPECT_EQ(DateTime().AddDays(-1), DateTime());
  EXPECT_EQ(DateTime().AddYears(10000), DateTime::MaxValue());
  EXPECT_EQ(DateTime::UnixEpoch().AddSeconds(1e300), DateTime::MaxValue());
  EXPECT_EQ(DateTimeUtil::TimeStampToDateTime(INT64_MAX), DateTime::MaxValue());
  // A month and a day after 31 January 2024 is 1 March in either order: 29 February plus a day, or
  // 1 February plus a month.
  EXPECT_EQ(TimeUtil::GetFinishUnixTime(Unix("2024-01-31T10:00Z"), 1, 1, -1, 0, 5), Unix("2024-03-01T09:00:05Z"));
}

TEST_F(ClockTest, StampsAreCutTowardZeroOrRoundedDown) {
  // Half a second before the epoch is -0.5 s: 0 when cut toward zero, -1 when rounded down.
  const DateTime before_epoch = DateTime::Parse("1969-12-31T23:59:59.5Z");
  EXPECT_EQ(DateTimeUtil::DateTimeToTimeStamp(before_epoch), 0);
  EXPECT_EQ(DateTimeUtil::DateTimeToLongTimeStamp(before_epoch.ToLocalTime()), -500);
  EXPECT_EQ(device::TimeUtil::DateTimeToUnixTimestamp(before_epoch), -1);
  EXPECT_EQ(DateTimeUtil::TimeStampToDateTime(0).ToString(), "01/01/1970 08:00:00");
}

TEST_F(ClockTest, CountsCalendarDaysAndMonths) {
  // In local time these are 07:30 and 08:30 on 1 January, one day there but two in UTC.
  const double late = Unix("2020-12-31T23:30Z"), early = Unix("2021-01-01T00:30Z");
  EXPECT_FALSE(TimeUtil::IsUtcSameDay(late, early));
  EXPECT_TRUE(TimeUtil::IsLocalSameDay(late, early));
  EXPECT_EQ(TimeUtil::GetCrossDaysSpan(late, early, true), 2);
  EXPECT_EQ(TimeUtil::GetCrossDaysSpan(late, early, false), 1);
  EXPECT_EQ(TimeUtil::GetCrossMonthsSpan(early, late, true), 1);
  EXPECT_EQ(TimeUtil::GetCrossMonthsSpan(early, late, false), 0);
}

TEST_F(ClockTest, AnchoredClocksIgnoreTheDeviceClock) {
  Wait(3);
  EXPECT_NEAR(TimeUtil::CurrentUnixTime(), Time::UtcNowMilliseconds() / 1000.0, 0.001);
  const int started = device::TimeUtil::Now();
  TimeUtil::SetServerTime(1000);
  // Throws the device's clock back to 1970. The server clock still reads 1000 + 10 and Since still
  // 10, but the start no longer falls on today.
  platform.SetUtcNow(0);
  Wait(10);
  EXPECT_NEAR(TimeUtil::CurrentUnixTime(), 1010, 0.05);
  EXPECT_NEAR(device::TimeUtil::Since(started), 10, 1);
  EXPECT_EQ(device::TimeUtil::After(started), 0);
  EXPECT_FALSE(device::TimeUtil::IsLocalToday(started));
}

TEST_F(ClockTest, FollowsDaylightSaving) {
  struct SummerZone : VirtualPlatform {
    using VirtualPlatform::VirtualPlatform;
    int LocalOffsetSecondsAt(int64_t unixSeconds) const override {
      const int month = DateTime::FromUnixSeconds(unixSeconds).Month();
      return 5 * 3600 + 1800 + (month >= 4 && month <= 10 ? 3600 : 0);
    }
  } zone(DataFolder());
  Quit();
  const Engine launch(zone);
  zone.SetUtcNow(DateTime::Parse("2026-07-01T00:00Z").ToUnixMilliseconds());
  EXPECT_EQ(DateTime::Now().ToString("HH:mm"), "06:30");
  EXPECT_EQ(TimeUtil::TimezoneOffset(), 5);
  // Summer time starts at 00:00 UTC, 05:30 local, so 03:00 still has the winter offset of 5:30.
  // With 6:30 the answer would be 20:30.
  EXPECT_EQ(DateTime(2026, 4, 1, 3).ToUniversalTime().ToString(), "03/31/2026 21:30:00");
}

}  // namespace
}  // namespace yx
