#include "cloud/client/rest_endpoint.h"

#include <fmt/format.h>

#include <algorithm>

#include "cloud/account/account_key.h"
#include "engine/core/global.h"
#include "engine/core/strings.h"
#include "framework/services/security/digests.h"
#include "framework/services/security/request_proof.h"

namespace yx {
namespace {

constexpr const char* kVersionPrefix = "/1.1/";
// Where a backend of our own puts the key that it gives at a login, beside the function's result.
constexpr const char* kKeyMember = "accountKey";

/// How far the backend's clock is ahead of the device's, as its last date showed. Signatures carry the backend's time,
/// which it checks them against, whatever the device's clock says.
int64_t backendAheadMilliseconds = 0;
const ResetAtShutdown kReset(backendAheadMilliseconds);

int64_t BackendNowMilliseconds() { return Time::UtcNowMilliseconds() + backendAheadMilliseconds; }

/// Every request to the backend carries a proof of the key, when the device has one: a listener on the way learns
/// neither the key nor a request that he could send again. A backend that gives no keys is sent none.
bool HasProof(const WebRequest& request) {
  return std::ranges::any_of(request.headers, [](const auto& header) { return header.first == RequestProof::kHeader; });
}

void AddProof(WebRequest& request) {
  if (const std::string key = AccountKey::Get(); !key.empty() && !HasProof(request)) {
    request.headers.emplace_back(
        RequestProof::kHeader,
        RequestProof::Make(key, BackendNowMilliseconds(), request.method, TargetOf(request.url), request.body)
            .ToString());
  }
}

Json ReplyOf(const WebResponse& response) {
  if (response.error.empty() && response.status >= 500) throw ServerFault(response.FailureText());
  if (!response.IsSuccess()) throw std::runtime_error(response.FailureText());
  return Json::Parse(response.body);
}

Task<std::optional<DateTime>> FetchDate(std::string url, std::string appId, std::string sign) {
  const int64_t sent = Time::UtcNowMilliseconds();
  const WebResponse response =
      co_await Web::Send({"GET", url + kVersionPrefix + "date", {{"X-LC-Id", appId}, {"X-LC-Sign", sign}}});
  const std::optional<DateTime> date = DateTime::TryParse(ReplyOf(response).Get("iso").AsString());
  if (date) backendAheadMilliseconds = date->ToUnixMilliseconds() - (sent + Time::UtcNowMilliseconds()) / 2;
  co_return date;
}

/// Sends a request with a proof. A backend refuses a proof made by a clock that its own has left: the device's
/// before its first date, or one that has run ahead since. Such a refusal sets the clock right by the backend's date,
/// and the request goes once more with a fresh proof and signature.
Task<Json> Fetch(RestEndpoint endpoint, WebRequest request) {
  AddProof(request);
  WebResponse response = co_await Web::Send(request);
  if (response.error.empty() && response.status == 401 && HasProof(request)) {
    co_await FetchDate(endpoint.url, endpoint.appId, endpoint.Sign());
    std::erase_if(request.headers, [](const auto& header) { return header.first == RequestProof::kHeader; });
    for (auto& [name, value] : request.headers) {
      if (name == "X-LC-Sign") value = endpoint.Sign();
    }
    AddProof(request);
    response = co_await Web::Send(std::move(request));
  }
  co_return ReplyOf(response);
}

Task<std::string> FetchResult(RestEndpoint endpoint, WebRequest request) {
  const Json reply = co_await Fetch(std::move(endpoint), std::move(request));
  std::string result = reply.Get("result").AsString();
  if (IsBlank(result) || Trim(result) == "null") throw std::runtime_error("the reply has no result");
  if (const Json& key = reply.Get(kKeyMember); key.IsString()) AccountKey::Keep(key.AsString());
  co_return result;
}

}  // namespace

std::string RestEndpoint::Sign() const {
  const int64_t now = BackendNowMilliseconds();
  const std::string time = signsMilliseconds ? std::to_string(now) : fmt::format("{}.{:03}", now / 1000, now % 1000);
  return MD5::GetHash(time + appKey, true) + "," + time;
}

void RestEndpoint::SetSignedHeaders(WebRequest& request) const {
  request.headers = {
      {"X-LC-Id", appId}, {"X-LC-Sign", Sign()}, {"X-LC-Prod", environment}, {"Content-Type", "application/json"}};
  AddProof(request);
}

Task<std::string> RestEndpoint::CallFunction(const std::string& name, const std::string& json) const {
  return FetchResult(*this, {"POST",
                             url + kVersionPrefix + "functions/" + name,
                             {{"X-LC-Id", appId}, {"X-LC-Prod", environment}, {"Content-Type", "application/json"}},
                             Json::Object({{"jsonString", json}}).ToString()});
}

Task<Json> RestEndpoint::SendSigned(std::string method, const std::string& path, std::string body) const {
  WebRequest request{.method = std::move(method), .url = url + kVersionPrefix + path, .body = std::move(body)};
  SetSignedHeaders(request);
  return Fetch(*this, std::move(request));
}

Task<std::optional<DateTime>> RestEndpoint::ReadDate() const { return FetchDate(url, appId, Sign()); }

Task<WebResponse> DownloadFile(std::string url, std::function<void(float)> onFrame) {
  const auto fraction = std::make_shared<float>(0);
  Task<WebResponse> download =
      Web::Send({.url = std::move(url), .onProgress = [fraction](int64_t received, int64_t total) {
                   if (total > 0) *fraction = static_cast<float>(received) / static_cast<float>(total);
                 }});
  while (onFrame && !download.IsDone()) {
    onFrame(*fraction);
    co_await NextFrame();
  }
  co_return co_await std::move(download);
}

}  // namespace yx
