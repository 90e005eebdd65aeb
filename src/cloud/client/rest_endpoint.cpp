#include "cloud/client/rest_endpoint.h"

#include <fmt/format.h>

#include "engine/core/strings.h"
#include "framework/services/security/digests.h"

namespace yx {
namespace {

constexpr const char* kVersionPrefix = "/1.1/";

Task<Json> Fetch(WebRequest request) {
  const WebResponse response = co_await Web::Send(std::move(request));
  if (!response.IsSuccess()) throw std::runtime_error(response.FailureText());
  co_return Json::Parse(response.body);
}

Task<std::string> FetchResult(WebRequest request) {
  std::string result = (co_await Fetch(std::move(request))).Get("result").AsString();
  if (IsBlank(result) || Trim(result) == "null") throw std::runtime_error("the reply has no result");
  co_return result;
}

Task<std::optional<DateTime>> FetchDate(WebRequest request) {
  co_return DateTime::TryParse((co_await Fetch(std::move(request))).Get("iso").AsString());
}

}  // namespace

std::string RestEndpoint::Sign() const {
  const int64_t now = Time::UtcNowMilliseconds();
  const std::string time = signsMilliseconds ? std::to_string(now) : fmt::format("{}.{:03}", now / 1000, now % 1000);
  return MD5::GetHash(time + appKey, true) + "," + time;
}

void RestEndpoint::SetSignedHeaders(WebRequest& request) const {
  request.headers = {
      {"X-LC-Id", appId}, {"X-LC-Sign", Sign()}, {"X-LC-Prod", environment}, {"Content-Type", "application/json"}};
}

Task<std::string> RestEndpoint::CallFunction(const std::string& name, const std::string& json) const {
  return FetchResult({"POST",
                      url + kVersionPrefix + "functions/" + name,
                      {{"X-LC-Id", appId}, {"X-LC-Prod", environment}, {"Content-Type", "application/json"}},
                      Json::Object({{"jsonString", json}}).ToString()});
}

Task<Json> RestEndpoint::SendSigned(std::string method, const std::string& path, std::string body) const {
  WebRequest request{.method = std::move(method), .url = url + kVersionPrefix + path, .body = std::move(body)};
  SetSignedHeaders(request);
  return Fetch(std::move(request));
}

Task<std::optional<DateTime>> RestEndpoint::ReadDate() const {
  return FetchDate({"GET", url + kVersionPrefix + "date", {{"X-LC-Id", appId}, {"X-LC-Sign", Sign()}}});
}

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
