/*
 * Translates the game's reports into calls on the analytics kit: events become lists of text
 * attributes, and payments become yuan with a numeric channel code. The reports it doesn't
 * override, such as ad displays and logins, fall to the empty defaults of `IAnalytics`.
 */
#include "monetisation/analytics/umeng_analytics.h"

#include "cloud/platform/plugin_bridge_service.h"
#include "kits/analytics/analytics_kit.h"
#include "monetisation/analytics/analytics_setting.h"

namespace yx {
namespace {

constexpr int kCentsPerYuan = 100;

/// The kit's own number for a way of paying.
int PaySourceCode(Tarn::Service::PayChannel channel) {
  using enum Tarn::Service::PayChannel;
  // Channels without a code of their own, `None` among them, share 9.
  switch (channel) {
    case AppleIAP:
      return 1;
    case Alipay:
      return 2;
    case WeChatPay:
      return 4;
    default:
      return 9;
  }
}

}  // namespace

Task<> UmengAnalytics::Startup() {
  AnalyticsKit& kit = AnalyticsKit::Instance();
  kit.SetLogEnabled(false);
  kit.Start(AnalyticsSetting::Instance().umengAppKeyForAndroid, EnumName(PluginBridgeService::GetChannel()));
  co_return;
}

void UmengAnalytics::Track(const std::string& eventName, const EventProperties& properties) {
  AnalyticsKit::Attributes attributes;
  for (const auto& [key, value] : properties) {
    // The variant holds either a number or a string, so a null pointer here means that `std::get`
    // will find a string.
    const int64_t* number = std::get_if<int64_t>(&value);
    attributes.emplace_back(key, number ? std::to_string(*number) : std::get<std::string>(value));
  }
  AnalyticsKit::Instance().SendEvent(eventName, attributes);
}

void UmengAnalytics::TrackPay(const PayEventData& data) {
  // Integer division drops the odd cents: 1299 gives 12, and anything under 100 gives 0.
  const int wholeYuan = data.payAmount / kCentsPerYuan;
  const double cash = wholeYuan;
  AnalyticsKit::Instance().SendPayment({cash, PaySourceCode(data.payChannel), data.payReason, data.quantity, cash});
}

}  // namespace yx
