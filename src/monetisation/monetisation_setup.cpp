/*
 * Connects ads and analytics to the game through interfaces that the game owns, so
 * `InstallAdsAndAnalytics` must run before either is wanted.
 */
#include "monetisation/monetisation_setup.h"

#include "framework/core/architecture/game_achitecture.h"
#include "game/model/helper/battle_analytics.h"
#include "game/model/static_helper.h"
#include "monetisation/ads/ad.h"
#include "monetisation/analytics/umeng_event_handle.h"

namespace yx {
namespace {

class BattleEvents : public IBattleAnalytics {
 public:
  void PostBattleEvent(const std::string& reason, const std::string& combatId, int64_t myRating, int64_t enemyRating,
                       const std::string& result) override {
    UmengEventHandle::PostBattleEvent(reason, combatId, myRating, enemyRating, result);
  }
};

}  // namespace

void InstallAdsAndAnalytics() {
  // `IAd::Current()` is called inside the callback, so the ad service isn't asked for until the
  // architecture runs it.
  GameAchitecture::ProvideAdService([](IArchitecture& game) { game.RegisterUtility<IAd>(&IAd::Current()); });
  StaticHelper::battleAnalytics = std::make_shared<BattleEvents>();
}

}  // namespace yx
