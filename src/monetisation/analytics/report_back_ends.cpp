/*
 * Two back ends that turn analytics reports into web requests. `ByteAdClueAnalytics` puts its data
 * in the URL's query and stays silent until `OnLoginSuccess` has been accepted. `PlinthAnalytics`
 * joins each report to the common data, signs the whole and posts it as a form. Both spawn their
 * reports as tasks, so the caller doesn't wait for the network.
 */
#include "monetisation/analytics/report_back_ends.h"

#include <algorithm>
#include <stdexcept>

#include "cloud/platform/plugin_bridge_service.h"
#include "cloud/service/cloud_service.h"
#include "engine/core/format.h"
#include "engine/core/saturate.h"
#include "engine/tasks/timer.h"
#include "engine/web/url.h"
#include "engine/web/web_request.h"
#include "framework/services/clock/time_util.h"
#include "framework/services/security/digests.h"
#include "monetisation/analytics/analytics_setting.h"

namespace yx {
namespace {

constexpr const char* kProductName = "云岫录";
constexpr int kOnlineReportSeconds = 30;

std::string TextOf(const EventValue& value) {
  return std::visit([](const auto& held) { return Format("{}", held); }, value);
}

// Joins the pairs in their given order, so {"len", 30} and {"node", 1} give "len=30&node=1". Only
// values are escaped, so keys must already be fit for a URL.
std::string ToQuery(const EventProperties& data) {
  std::string query;
  for (const auto& [key, value] : data) query += (query.empty() ? "" : "&") + key + "=" + EscapeUrl(TextOf(value));
  return query;
}

Task<WebResponse> Post(std::string url, std::string contentType, std::string body) {
  return Web::Send({.method = "POST",
                    .url = std::move(url),
                    .headers = {{"Content-Type", std::move(contentType)}},
                    .body = std::move(body)});
}

}  // namespace

Task<> ByteAdClueAnalytics::Startup() {
  // A desktop launch carries no advertisement's query.
  Init("", "");
  co_return;
}

void ByteAdClueAnalytics::Init(std::string clickId, std::string promotionId) {
  clickId_ = std::move(clickId);
  promotionId_ = std::move(promotionId);
}

Task<> ByteAdClueAnalytics::OnLoginSuccess(std::string code, std::string anonymousCode, bool isLogin) {
  _isInit = co_await Send(
      "getZjOpenId", {{"code", code}, {"game", kProductName}, {"clickid", clickId_}, {"promotionid", promotionId_}});
  // Goes through `Report`, which sends nothing if the server has just refused the login.
  TrackRegister();
}

// Sends the event's name alone. Payments and return visits come through here too, under fixed
// names such as "active_pay".
void ByteAdClueAnalytics::Track(const std::string& eventName, const EventProperties& properties) {
  Report("adZhiTou", {{"eventType", eventName}});
}

void ByteAdClueAnalytics::Report(std::string path, EventProperties more) {
  if (!_isInit) return;
  more.insert(more.begin(), {"openid", openid_});
  Spawn(this, Send(std::move(path), std::move(more)));
}

// Takes its arguments by value because the spawned task outlives the call to `Report`. An
// unsuccessful response gives false, whereas a successful one without a numeric code throws.
Task<bool> ByteAdClueAnalytics::Send(std::string path, EventProperties data) {
  const WebResponse response =
      co_await Web::Send({.url = AnalyticsSetting::Instance().attributionUrl + path + "?" + ToQuery(data)});
  if (!response.IsSuccess()) co_return false;
  const Json code = Json::Parse(response.body).Get("code");
  if (!code.IsNumber()) throw std::runtime_error("the attribution server's reply has no code");
  co_return code.AsDouble() == 0;
}

Task<> ByteAdClueAnalytics::Request(std::string eventType, int payAmount) {
  const Json body = Json::Object({{"event_type", eventType},
                                  {"timestamp", Time::UtcNowMilliseconds()},
                                  {"context", Json::Object({{"ad", Json::Object()}})},
                                  {"properties", Json::Object({{"pay_amount", payAmount}})}});
  co_await Post(AnalyticsSetting::Instance().conversionHost + "/api/v2/conversion", "application/json",
                body.ToString());
}

Task<> PlinthAnalytics::Startup() {
  // Set before the await, so online time is reported even while the query is pending or after it
  // has failed. Each tick sends the 30 seconds just passed, not a running total.
  Timer::Every(this, kOnlineReportSeconds, [this] { ReportOnlineTime(kOnlineReportSeconds); }, Clock::Real);
  const QueryGravityUserResp reply = co_await CloudService::QueryGravityUser(account_);
  // Without an answer `_source` keeps its initial 1, as it does for a platform not named below.
  // Reports sent before the answer carry 1 as well.
  if (!reply.IsSuccess() || !reply.data) co_return;
  if (reply.data->adPlatform == "tencent") _source = 3;
  if (reply.data->adPlatform == "bytedance") _source = 2;
}

void PlinthAnalytics::Track(const std::string& eventName, const EventProperties& properties) {
  Report("/custom_event", {{"event", eventName}});
}

// The amount stays in cents.
void PlinthAnalytics::TrackPay(const PayEventData& data) {
  Report("/recharge", {{"name", data.payReason}, {"amount", data.payAmount}});
}

void PlinthAnalytics::TrackAdShow(const AdShowEventData& data) {
  // States 1 and 2 send the word "video" in place of the unit id. States 3 and 4 send the real id.
  const bool beforeShowing = data.state == 1 || data.state == AdShowEventData::kRequested;
  Report("/video", {{"name", data.name}, {"type", data.state}, {"unitId", beforeShowing ? "video" : data.adUnitId}});
}

// The fields that every form carries. The time is clamped to the range of `int` instead of
// wrapping round.
EventProperties PlinthAnalytics::GetCommonData() const {
  const GamePlatform platform = PluginBridgeService::GetPlatform();
  return {{"appid", AnalyticsSetting::Instance().plinthAppIdForAndroid},
          {"userId", account_.userId},
          {"platform", platform == GamePlatform::Android ? 1
                       : platform == GamePlatform::iOS   ? 2
                                                         : 3},
          {"source", _source},
          {"node", 1},
          {"timestamp", Saturate<int>(TimeUtil::CurrentUnixTime())}};
}

void PlinthAnalytics::Report(std::string eventPath, const EventProperties& more) {
  EventProperties data = GetCommonData();
  data.insert(data.end(), more.begin(), more.end());
  Spawn(this, Request(std::move(eventPath), std::move(data)));
}

Task<> PlinthAnalytics::Request(std::string eventPath, EventProperties paramDict) {
  // The signature covers every other field and is added last, so it never signs itself.
  paramDict.emplace_back("sign", CreateSign(paramDict));
  co_await Post(AnalyticsSetting::Instance().plinthUrl + eventPath, "application/x-www-form-urlencoded",
                ToQuery(paramDict));
}

// Sorts its own copy by key, which leaves the form's order alone and makes the signature
// independent of it. Fields len=30 and appid=x become "appid=x&len=30&", the secret key follows
// the last "&", and the MD5 of that is the signature. The values are hashed unescaped, though the
// form sends them escaped.
std::string PlinthAnalytics::CreateSign(EventProperties paramDict) {
  std::ranges::sort(paramDict, {}, &EventProperties::value_type::first);
  std::string text;
  for (const auto& [key, value] : paramDict) text += Format("{0}={1}&", key, TextOf(value));
  return MD5::GetHash(text + AnalyticsSetting::Instance().plinthSecretKeyForAndroid);
}

}  // namespace yx
