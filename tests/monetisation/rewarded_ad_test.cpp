/*
 * Plays rewarded videos from the title screen and checks the outcome passed to the callback and
 * the state of the input. While an ad is under way the screen takes no taps, so each way an ad can
 * end has to give the input back.
 */
#include "game/model/static_helper.h"
#include "kits/ads/ad_kit.h"
#include "kits/analytics/analytics_kit.h"
#include "monetisation/ads/sdk_helper.h"
#include "support/game_test.h"

namespace yx {
namespace {

using testing::Contains;
using testing::ElementsAre;

class RewardedAdTest : public GameTest {
 protected:
  RewardedAdTest() { LaunchToTitle(); }

  // Outcomes are added in order, so a callback that ran twice would show as an extra entry.
  void Watch() {
    SDKHelper::WatchAd([this](bool earned) { results.push_back(earned); }, SDKHelper::eAdTriggerType::Chest);
  }

  std::vector<bool> results;
};

TEST_F(RewardedAdTest, OnlyAVideoWatchedToItsEndEarnsTheReward) {
  std::vector<std::string> events;
  AnalyticsKit::Instance().onEvent.AddListener([&](const std::string& name, const auto&) { events.push_back(name); });
  Watch();
  Wait(1);
  // The title button is covered while the video plays.
  EXPECT_FALSE(TakesTaps("buttonEnter"));
  Wait(AdKit::kVideoSeconds);
  EXPECT_THAT(results, ElementsAre(true));
  EXPECT_THAT(events, Contains("AD"));

  Watch();
  // Closing the video early counts as an outcome too: false is reported, and the button is free
  // again within a second.
  Until("btnAdClose");
  Tap("btnAdClose");
  Until("buttonEnter", 1);
  EXPECT_THAT(results, ElementsAre(true, false));
}

TEST_F(RewardedAdTest, NoOutcomeLeavesTheInputBlocked) {
  AdKit::Instance().playError = "broken";
  Watch();
  // Time for the request to block the input; checked at once, the button could still be free from
  // before.
  Wait(0.5);
  Until("buttonEnter", 6);
  // Asks only that no reward is given, and leaves open whether the callback runs with false.
  EXPECT_THAT(results, testing::Not(Contains(true)));

  AdKit::Instance().hasVideo = false;
  Watch();
  Wait(0.5);
  Until("buttonEnter", 6);
  EXPECT_THAT(results, testing::Not(Contains(true)));
}

}  // namespace
}  // namespace yx
