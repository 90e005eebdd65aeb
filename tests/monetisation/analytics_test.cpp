/*
 * Checks what the analytics events and payment reports hold when they reach the kit. The fixture
 * starts the service first and then listens on the kit itself, so events holds what was really
 * passed on, after UmengEventHandle has added its common keys.
 */
#include "kits/analytics/analytics_kit.h"
#include "monetisation/analytics/analytics_service.h"
#include "monetisation/analytics/umeng_event_handle.h"
#include "support/engine_test.h"

namespace yx {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::Pair;
using Step = UmengEventHandle::eOpenGameEvent;

// Await finishes the startup before the listener is added, so events begins with what the test
// posts.
class GameEventsTest : public EngineTest {
 protected:
  GameEventsTest() {
    Await(AnalyticsService::Instance().Startup());
    AnalyticsKit::Instance().onEvent.AddListener(
        [this](const std::string&, const AnalyticsKit::Attributes& attributes) { events.push_back(attributes); });
  }

  std::vector<AnalyticsKit::Attributes> events;
};

TEST_F(GameEventsTest, EachCarriesItsOwnKeysEvenBeforeTheSectIsLoaded) {
  UmengEventHandle::PostFirstOpenEvent(Step::Enter);
  UmengEventHandle::PostFirstOpenEvent(Step::Verified);
  UmengEventHandle::PostYearAddEvent(10, 5'000'000'000, 3);
  // Three posts give two events, as one of the two opening steps is not reported. The assertion
  // stops the test here because events[1] is read next.
  ASSERT_EQ(events.size(), 2) << "the funnel ends with its last step";
  // The order of the keys counts too. uid and log_time differ between runs, so only their presence
  // is checked; role_name carries a stand-by text while no sect is loaded.
  EXPECT_THAT(events[1], ElementsAre(Pair("uid", _), Pair("log_time", _), Pair("role_name", "掌门还没有创建"),
                                     Pair("eventName", "年龄成长"), Pair("age", "10"),
                                     Pair("guild_power", "5000000000"), Pair("pupil", "3")));
}

TEST_F(GameEventsTest, AFailingKitDoesNotReachTheGame) {
  // An error in the kit must end inside the event handler, and the event is simply not delivered.
  AnalyticsKit::Instance().failure = "down";
  EXPECT_NO_THROW(UmengEventHandle::PostYearAddEvent(1, 1, 1));
  EXPECT_TRUE(events.empty());
}

TEST_F(GameEventsTest, APaymentIsReportedInWholeYuan) {
  AnalyticsKit::Payment sent;
  AnalyticsKit::Instance().onPayment.AddListener([&sent](const AnalyticsKit::Payment& payment) { sent = payment; });
  AnalyticsService::Instance().TrackPay({.payAmount = 1999, .payChannel = Tarn::Service::PayChannel::GoogleIAP});
  // payAmount is in cents and the rest is cut, so 1999 is reported as 19.
  EXPECT_EQ(sent.cash, 19);
  EXPECT_EQ(sent.source, 9);
}

}  // namespace
}  // namespace yx
