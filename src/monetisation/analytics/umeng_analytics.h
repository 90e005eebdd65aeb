#pragma once

#include "monetisation/analytics/analytics.h"

namespace yx {

/// Sends named events and payments through the analytics kit.
class UmengAnalytics : public IAnalytics {
 public:
  Task<> Startup() override;
  void Track(const std::string& eventName, const EventProperties& properties) override;
  void TrackPay(const PayEventData& data) override;
};

}  // namespace yx
