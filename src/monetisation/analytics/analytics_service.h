#pragma once

#include <memory>
#include <vector>

#include "framework/core/singleton.h"
#include "monetisation/analytics/analytics.h"

namespace yx {

/// The one door for analytics: it hands every report to each of its back ends in turn. Before `Startup` it has none.
class AnalyticsService : public Singleton<AnalyticsService> {
 public:
  /// Adds the game's back end and starts them all.
  Task<> Startup();

  void Track(const std::string& eventName, const EventProperties& properties = {}) {
    Forward(&IAnalytics::Track, eventName, properties);
  }
  void TrackPay(const PayEventData& data) { Forward(&IAnalytics::TrackPay, data); }
  void TrackAdShow(const AdShowEventData& data) { Forward(&IAnalytics::TrackAdShow, data); }
  void TrackRegister() { Forward(&IAnalytics::TrackRegister); }
  void TrackLogin() { Forward(&IAnalytics::TrackLogin); }
  void TrackLogout() { Forward(&IAnalytics::TrackLogout); }
  void TrackTwice() { Forward(&IAnalytics::TrackTwice); }
  void TrackThrice() { Forward(&IAnalytics::TrackThrice); }
  void TrackSevenTimes() { Forward(&IAnalytics::TrackSevenTimes); }

  std::vector<std::shared_ptr<IAnalytics>> _analytics;

 private:
  friend class SingletonCreator;
  AnalyticsService() = default;

  template <class Report, class... Args>
  void Forward(Report report, const Args&... args) {
    for (const auto& backEnd : _analytics) (*backEnd.*report)(args...);
  }
};

}  // namespace yx
