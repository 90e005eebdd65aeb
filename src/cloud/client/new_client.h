#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "cloud/client/rest_endpoint.h"
#include "cloud/protocol/response_base.h"

namespace yx::Tarn::Service {

/// The client of the newer protocol, which carries every call of `CloudService`.
class TapTapService {
 public:
  /// Never throws: a failure on the device comes back as a `T` with the code `ClientException`.
  template <std::derived_from<ResponseBase> T>
  static Task<T> CallFunc(std::string functionName, std::string json) {
    try {
      co_return JsonMapper::ToObject<T>(co_await Endpoint().CallFunction(functionName, json));
    } catch (const std::exception& error) {
      co_return FailedReply<T>(ErrorCode::ClientException, LogFailure(functionName, error));
    }
  }
  /// The reply's text as it came, or the JSON text of such a failure.
  static Task<std::string> CallFunc(std::string functionName, std::string json);

  /// Chooses between the production and the test values of the settings.
  static void EnableProductionEnv(bool isProduction) { _isProduction = isProduction; }

  // All that follows throws on missing settings, a failed request or a reply that is not JSON.
  /// Whether the reply held a readable date, and that date in Unix seconds.
  static Task<std::pair<bool, double>> GetServerUnixTime();
  static Task<Json> UpdateObject(std::string className, std::string objectId, std::string json);
  static Task<Json> CreateObject(std::string className, std::string json);
  static Task<Json> QueryObject(std::string className, std::string order, std::string keys, std::string whereStr,
                                int skip);
  static Task<int> QueryObjectCount(std::string className, std::string whereStr);
  static Task<std::vector<std::string>> GetTables();
  /// The type of each field of a class.
  static Task<std::map<std::string, std::string>> GetTableFields(std::string className);

  static std::string GetAppId();
  static std::string GetAppKey();
  static std::string GetUrl();
  static std::string GetEnvironment();
  static std::string GetSign() { return Endpoint().Sign(); }
  static void SetRequestHeader(WebRequest& request) { Endpoint().SetSignedHeaders(request); }

  static inline bool _isProduction = true;

 private:
  static RestEndpoint Endpoint();
  /// Gives the failure's message.
  static std::string LogFailure(const std::string& functionName, const std::exception& error);
};

}  // namespace yx::Tarn::Service
