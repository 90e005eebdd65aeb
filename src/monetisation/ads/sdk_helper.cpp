/*
 * Plays a rewarded video behind a blocking overlay; the result goes to the caller, a success is
 * posted to analytics, and the overlay is lowered.
 */
#include "monetisation/ads/sdk_helper.h"

#include "engine/core/global.h"
#include "framework/core/architecture/game_achitecture.h"
#include "game/model/helper/debug_log.h"
#include "game/sim/helpers/ui_helper.h"
#include "monetisation/ads/ad.h"
#include "monetisation/analytics/umeng_event_handle.h"

namespace yx {

Action<bool> SDKHelper::compeleteAd;

namespace {
const ResetAtShutdown kReset(SDKHelper::compeleteAd);
}  // namespace

void SDKHelper::WatchAd(Action<bool> done, eAdTriggerType trigger) {
  DebugLine("isEmptyPackage: {0}", StaticHelper::isEmptyPackage ? "True" : "False");
  DebugLine("isNoAds: {0}", StaticHelper::isNoAds ? "True" : "False");
  // Without ads the reward is granted at once, with no overlay and no analytics event.
  if (StaticHelper::isEmptyPackage || StaticHelper::isNoAds) return done(true);

  // Captures copies, because the answer may come after `WatchAd` has returned.
  compeleteAd = [done, trigger](bool succ) {
    done(succ);
    if (succ) UmengEventHandle::PostAdSuccEvent(trigger);
    HideBlock();
  };
  UIHelper::ShowBlock(true, true);
  GameAchitecture::Interface().GetUtility<IAd>()->ShowVideoAd(
      compeleteAd, "", "", [trigger] { UmengEventHandle::PostAdShowEvent(trigger); },
      [trigger] { UmengEventHandle::PostAdClickEvent(trigger); });
}

void SDKHelper::HideBlock() { UIHelper::ShowBlock(false, true); }

}  // namespace yx
