#pragma once

#include "monetisation/payment/providers/provider.h"

namespace yx::IAP {

/// Sells through the platform's store, whose purchases arrive as reports.
class AppleProvider : public Creatable<AppleProvider> {
 public:
  explicit AppleProvider(Config config);

  static std::string Name() { return "itunes"; }
  PayChannel GetPayChannel() const override { return PayChannel::AppleIAP; }
  /// Only the first call asks the store.
  void Enumerate(std::vector<Item>& items) override;
  void Complete(const ClientTransaction& t) override;

  void OnIAPComplete(const std::string& data);
  void OnIAPEnumerate(const std::string& json) { std::exchange(onEnumerate, nullptr)(json); }
  void OnIAPPurchaseCanceled(const std::string& ignore) { config_.OnPurchaseCanceled(nullptr); }
  void OnIAPPurchaseFailed(const std::string& localizedError) { config_.OnPurchaseFailed("Not supported", nullptr); }

 private:
  Action<const std::string&> onEnumerate;
  bool hasEnumrate = false;
};

}  // namespace yx::IAP
