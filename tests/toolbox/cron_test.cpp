/*
 * Checks cron expressions of six fields, seconds first, then the builder that writes them and the
 * object that runs them. The object calls its trigger listeners on a thread of its own, so the
 * tests wait for a semaphore or a promise before they look at what a listener did.
 */
#include <gmock/gmock.h>

#include <future>
#include <semaphore>

#include "framework/services/cron/cron_builder.h"
#include "framework/services/cron/cron_object.h"
#include "support/engine_test.h"

namespace yx {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

TEST(CronSchedule, FindsTheNextMoment) {
  // The start itself does not count: from Friday 09:30 the weekday schedule goes to Monday. "5/20
  // 1-9/4" means seconds 5, 25, 45 and minutes 1, 5, 9, so 10:01:45 is followed by 10:05:05. Day
  // and weekday must both fit: 29 February is a Thursday in 2024 and not again until 2052.
  const struct {
    const char *expression, *start, *next;
  } cases[] = {
      {"0 30 9 * * 1-5", "2024-05-03 09:30:00", "2024-05-06 09:30:00"},
      {"*/15 * * * * *", "2024-05-03 10:00:14.9", "2024-05-03 10:00:15"},
      {"*/15 * * * * *", "2024-12-31 23:59:45", "2025-01-01 00:00:00"},
      {"30,10 * * * * *", "2024-05-03 10:00:05", "2024-05-03 10:00:10"},
      {"5/20 1-9/4 * * * *", "2024-05-03 10:01:45", "2024-05-03 10:05:05"},
      {"0 0 0 31 * *", "2024-01-31", "2024-03-31"},
      {"0 0 0 29 2 *", "2023-03-01", "2024-02-29"},
      {"0 0 0 29 2 4", "2024-03-01", "2052-02-29"},
      {"0 0 0 31 2,4 *", "2024-01-01", nullptr},
      {"* * * * * *", "9999-12-31 23:59:59", nullptr},
  };
  for (const auto& [expression, start, expected] : cases) {
    DateTime next;
    EXPECT_EQ(CronSchedule::Parse(expression).GetNext(DateTime::Parse(start), next), expected != nullptr) << expression;
    // When there is no next moment, the result must be a default DateTime.
    EXPECT_EQ(next.ToString(), (expected ? DateTime::Parse(expected) : DateTime()).ToString()) << expression;
  }
}

TEST(CronSchedule, ListsTheMomentsStrictlyBetweenTwoTimes) {
  const DateTime start(2024, 5, 3, 10);
  // From 10:00 to 13:00 this leaves 11:00 and 12:00, as neither end is included.
  EXPECT_EQ(CronSchedule::Parse("0 0 * * * *").GetAll(start, start.AddHours(3)),
            (std::vector{start.AddHours(1), start.AddHours(2)}));
}

TEST(CronSchedule, NamesWhatIsWrongWithAField) {
  for (const auto& [hours, message] : {std::pair{"24", "Value is greater than maximum expected."},
                                       {"70/5", "Value is greater than maximum expected."},
                                       {"5-3", "Maximum value less than minimum value."},
                                       {"5-24", "Maximum value greater than expected."},
                                       {"x", "Found unexpected character. entry=x"},
                                       {"1/x", "Found unexpected character. entry=1"},
                                       {"*/0", "Interval out of bounds."},
                                       {"1,,2", "Entry is empty."},
                                       {"", "hours"},
                                       {"1 2", "cronExpression"}}) {
    // The text under test lands in the hours field. An empty one leaves two blanks in a row, which
    // are not merged, so the message names the field; "1 2" makes seven fields, and the whole
    // expression is refused.
    EXPECT_THAT([&] { CronSchedule::Parse(std::string("0 0 ") + hours + " * * *"); },
                ThrowsMessage<std::invalid_argument>(StrEq(message)));
  }
}

TEST(CronBuilder, WritesListsRangesAndDayFilters) {
  EXPECT_EQ(CronBuilder::CreateMinutelyTrigger(10, 50, 20).ToString(), "10-50/20 * * * * *");
  // The list comes out sorted, whatever order it was given in.
  EXPECT_EQ(CronBuilder::CreateHourlyTrigger(std::vector{30, 5}).ToString(), "0 5,30 * * * *");
  EXPECT_EQ(CronBuilder::CreateDailyOnlyWeekEndTrigger(8).ToString(), "0 0 8 * * 0,6");
  EXPECT_EQ(CronBuilder::CreateDailyOnlyWeekDayTrigger(9, 17).ToString(), "0 0 9-17 * * 1,2,3,4,5");
  EXPECT_EQ(CronBuilder::CreateYearlyTrigger().ToString(), "0 0 0 1 1 *");
}

class CronObjectTest : public EngineTest {
 protected:
  /// Never triggered so far, and so due at once.
  static std::unique_ptr<CronObject> Overdue() {
    // 31 February never comes, so only the New Year schedule can be due. Once it has triggered,
    // its next moment is the coming 1 January, which keeps a test from seeing a second trigger.
    // The 7 is the attached object that a listener can read.
    return std::make_unique<CronObject>(std::make_shared<CronObjectDataContext>(
        7, DateTime(), std::vector{CronSchedule::Parse("0 0 0 31 2 *"), CronSchedule::Parse("0 0 0 1 1 *")}));
  }
  // The limit turns a trigger that does not come into a failed test instead of one that hangs.
  static bool Arrives(std::counting_semaphore<>& signal) { return signal.try_acquire_for(std::chrono::seconds(30)); }

  std::counting_semaphore<> triggered{0};
};

TEST_F(CronObjectTest, TriggersOnceWhenOverdueAndReportsStartAndStop) {
  // Without any schedule there is nothing to run.
  EXPECT_THROW(CronObject(std::make_shared<CronObjectDataContext>(7)), std::invalid_argument);
  const auto cron = Overdue();
  std::string events;
  cron->OnStarted().AddListener([&](CronObject&) { events += "started "; });
  cron->OnStopped().AddListener([&](CronObject&) { events += "stopped "; });
  cron->OnCronTrigger().AddListener([&](CronObject&) { triggered.release(); });
  EXPECT_FALSE(cron->Stop());
  EXPECT_TRUE(cron->Start());
  EXPECT_FALSE(cron->Start());
  EXPECT_TRUE(Arrives(triggered));
  EXPECT_TRUE(cron->Stop());
  // Compares exact times, so nothing that moves the clock may come between the trigger and this
  // check.
  EXPECT_EQ(cron->LastTrigger(), DateTime::Now());
  EXPECT_TRUE(cron->Start());
  Quit();
  EXPECT_FALSE(cron->Stop()) << "the end of the launch stops it";
  EXPECT_FALSE(triggered.try_acquire());
  // The second "started" has no "stopped" after it: the end of the launch stops the schedule
  // without telling the listener.
  EXPECT_EQ(events, "started stopped started ");
}

TEST_F(CronObjectTest, AThreadThatWasGivenUpOutlivesItsObjectSafely) {
  auto cron = Overdue();
  std::promise<void> go_on;
  std::promise<int> attached;
  bool aborted = false;
  cron->OnThreadAbort().AddListener([&](CronObject&) { aborted = true; });
  cron->OnCronTrigger().AddListener([&](CronObject& sender) {
    triggered.release();
    // Keeps the thread inside the listener until the test lets it go, so that Stop runs into its
    // timeout of one millisecond.
    go_on.get_future().wait();
    // Sets the value only as the thread ends. The test waits for it, so the locals captured by
    // reference outlive the thread's use of them.
    attached.set_value_at_thread_exit(std::any_cast<int>(sender.Object()));
  });
  cron->Start();
  ASSERT_TRUE(Arrives(triggered));
  EXPECT_TRUE(cron->Stop(/*timeoutMilliseconds=*/1));
  EXPECT_TRUE(aborted);
  cron.reset();
  Quit();
  // Only now does the thread go on, with both the object and the launch gone; the attached 7 must
  // still be readable.
  go_on.set_value();
  EXPECT_EQ(attached.get_future().get(), 7);
}

TEST_F(CronObjectTest, AListenerMayStopItsOwnSchedule) {
  const auto cron = Overdue();
  std::promise<bool> stopped;
  // Stop is called on the very thread it ends, so it must not wait for that thread to finish.
  cron->OnCronTrigger().AddListener([&](CronObject& sender) { stopped.set_value_at_thread_exit(sender.Stop()); });
  cron->Start();
  EXPECT_TRUE(stopped.get_future().get());
}

}  // namespace
}  // namespace yx
