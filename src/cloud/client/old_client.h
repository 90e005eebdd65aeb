#pragma once

#include <optional>
#include <string>

#include "cloud/client/rest_endpoint.h"
#include "cloud/protocol/response_info.h"
#include "engine/core/log.h"

namespace yx::Tarn::OldService {

/// The client of the older protocol: the tower, the game account, the notice and redeem codes. It always uses the
/// production values of the settings. Without settings every operation logs an error and gives nothing.
class TapTapService {
 public:
  /// Never throws: a failure on the device comes back as an envelope with the code `Fail`.
  static Task<std::optional<ResponseInfo>> Call(std::string functionName, std::string json);

  /// Never throws: a failure on the device comes back as a `T` with the code `ServerException`.
  template <std::derived_from<Protocol::ResponseBase> T>
  static Task<std::optional<T>> CallFunc(std::string functionName, std::string json) {
    if (!HasSetting()) co_return std::nullopt;
    try {
      co_return JsonMapper::ToObject<T>(co_await Endpoint().CallFunction(functionName, json));
    } catch (const std::exception& error) {
      Log::Error(functionName + ": " + error.what());
      T failure;
      failure.errorCode = Protocol::ResponseCode::ServerException;
      failure.errorMessage = error.what();
      co_return failure;
    }
  }

  // These four throw on a failed request or a reply that is not JSON.
  /// `json` is the condition; the matches are in the reply's "results".
  static Task<std::optional<Json>> QueryObject(std::string className, std::string json);
  static Task<std::optional<Json>> UpdateObject(std::string className, std::string objectId, std::string json);
  static Task<std::optional<Json>> CreateObject(std::string className, std::string json);
  /// The framework clock's time when the reply holds no readable date, and the zero date without settings.
  static Task<DateTime> GetServerDateTime();

  static void SetRequestHeader(WebRequest& request) { Endpoint().SetSignedHeaders(request); }
  static std::string GetSign() { return Endpoint().Sign(); }
  static std::string GetEnvironment();

 private:
  static bool HasSetting();
  static RestEndpoint Endpoint();
};

}  // namespace yx::Tarn::OldService
