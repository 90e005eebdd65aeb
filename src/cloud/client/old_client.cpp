/*
 * Each operation reads the settings, builds a temporary endpoint from them and sends its request
 * through that, so nothing is kept here between calls. The requests check `HasSetting` first,
 * because `Endpoint` and `GetEnvironment` go through `Require`, which throws when the settings
 * name no address. `Call` folds failures into its envelope, while the object operations and the
 * date let them out to the caller.
 */
#include "cloud/client/old_client.h"

#include "cloud/client/service_setting.h"
#include "engine/web/url.h"
#include "framework/services/clock/time_util.h"

namespace yx::Tarn::OldService {

bool TapTapService::HasSetting() {
  if (TapTapServiceSetting::Instance()) return true;
  Log::Error("_serviceSetting not found");
  return false;
}

std::string TapTapService::GetEnvironment() { return TapTapServiceSetting::Require().EnableProduction ? "1" : "0"; }

RestEndpoint TapTapService::Endpoint() {
  const TapTapServiceSetting& setting = TapTapServiceSetting::Require();
  return {setting.URL, setting.AppId, setting.AppKey, GetEnvironment()};
}

Task<std::optional<ResponseInfo>> TapTapService::Call(std::string functionName, std::string json) {
  if (!HasSetting()) co_return std::nullopt;
  try {
    auto reply = JsonMapper::ToObject<ResponseInfo>(co_await Endpoint().CallFunction(functionName, json));
    // The next line reads the status unasked, so a reply without one is thrown from here and ends
    // as a `Fail` envelope below.
    if (!reply.errorInfo) throw std::runtime_error("the reply has no status");
    const bool succeeded = reply.errorInfo->errorCode == ErrorCode::Succ;
    Log::Info(succeeded ? "[Success] " + reply.result : "[Error] " + reply.errorInfo->errorInfo);
    co_return reply;
  } catch (const ServerFault& error) {
    // `ServerFault` is itself a `std::exception`, so this handler must stand before the general
    // one, or a status of 500 would come back as `Fail`.
    Log::Error(functionName + ": " + error.what());
    // The server's fault is told as one, but it is no answer of the function's: nothing is given up for it.
    co_return ResponseInfo{.errorInfo = ErrorInfo{ErrorCode::ServerException, error.what()}, .isUnanswered = true};
  } catch (const std::exception& error) {
    Log::Error(functionName + ": " + error.what());
    co_return ResponseInfo{.errorInfo = ErrorInfo{ErrorCode::Fail, error.what()}, .isUnanswered = true};
  }
}

Task<std::optional<Json>> TapTapService::QueryObject(std::string className, std::string json) {
  if (!HasSetting()) co_return std::nullopt;
  // Only the condition is escaped, as the quotes and braces of JSON cannot stand in a URL;
  // `className` must already fit a path.
  co_return co_await Endpoint().SendSigned("GET", "classes/" + className + "?where=" + EscapeUrl(json));
}

Task<std::optional<Json>> TapTapService::UpdateObject(std::string className, std::string objectId, std::string json) {
  if (!HasSetting()) co_return std::nullopt;
  co_return co_await Endpoint().SendSigned("PUT", "classes/" + className + "/" + EscapeUrl(objectId), std::move(json));
}

Task<std::optional<Json>> TapTapService::CreateObject(std::string className, std::string json) {
  if (!HasSetting()) co_return std::nullopt;
  co_return co_await Endpoint().SendSigned("POST", "classes/" + className, std::move(json));
}

Task<DateTime> TapTapService::GetServerDateTime() {
  if (!HasSetting()) co_return DateTime();
  const std::optional<DateTime> date = co_await Endpoint().ReadDate();
  // Only an unreadable date falls back to the clock; a failed request has already thrown above.
  co_return date ? *date : TimeUtil::UtcNow();
}

}  // namespace yx::Tarn::OldService
