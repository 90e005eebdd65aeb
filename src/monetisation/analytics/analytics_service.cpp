/*
 * Adds the Umeng back end, then starts the back ends one by one.
 */
#include "monetisation/analytics/analytics_service.h"

#include "monetisation/analytics/umeng_analytics.h"

namespace yx {

Task<> AnalyticsService::Startup() {
  _analytics.push_back(std::make_shared<UmengAnalytics>());
  // Loops over a copy, since the public list may change during an await.
  for (const auto& backEnd : std::vector(_analytics)) co_await backEnd->Startup();
}

}  // namespace yx
