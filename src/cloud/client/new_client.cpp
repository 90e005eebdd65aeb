/*
 * Sends the game's requests to the backend's REST interface. Each call builds its endpoint anew
 * from the settings, with `_isProduction` choosing between two sets of address, id and key, so a
 * switch takes effect with the next call. CallFunc turns a failure into a JSON reply, while the
 * object and schema requests let the exception through to their caller.
 */
#include "cloud/client/new_client.h"

#include "cloud/client/service_setting.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/web/url.h"
#include "framework/services/clock/time_util.h"

namespace yx::Tarn::Service {
namespace {

const ResetAtShutdown kReset(TapTapService::_isProduction);

const TapTapServiceSetting& Setting() { return TapTapServiceSetting::Require(); }

// Begins with "&" because the paths it is appended to already have a query. The condition is
// escaped here, so callers pass it raw.
std::string WhereClause(const std::string& where) { return IsBlank(where) ? "" : "&where=" + EscapeUrl(where); }

}  // namespace

std::string TapTapService::GetAppId() { return _isProduction ? Setting().AppId : Setting().TestAppId; }
std::string TapTapService::GetAppKey() { return _isProduction ? Setting().AppKey : Setting().TestAppKey; }
std::string TapTapService::GetUrl() { return _isProduction ? Setting().URL : Setting().TestURL; }
std::string TapTapService::GetEnvironment() { return Setting().EnableProduction ? "1" : "0"; }

RestEndpoint TapTapService::Endpoint() {
  return {.url = GetUrl(),
          .appId = GetAppId(),
          .appKey = GetAppKey(),
          .environment = GetEnvironment(),
          .signsMilliseconds = true};
}

// Gives back the text it logs, so that CallFunc can put the same text into its reply.
std::string TapTapService::LogFailure(const std::string& functionName, const std::exception& error) {
  Log::Error(functionName + ": " + error.what());
  return error.what();
}

Task<std::string> TapTapService::CallFunc(std::string functionName, std::string json) {
  try {
    co_return co_await Endpoint().CallFunction(functionName, json);
  } catch (const std::exception& error) {
    // The caller needs no try of its own, but must look into the reply: a failure is marked there
    // by ErrorCode::ClientException and carries the error's text.
    co_return JsonMapper::ToJson(FailedReply(ErrorCode::ClientException, LogFailure(functionName, error)));
  }
}

Task<std::pair<bool, double>> TapTapService::GetServerUnixTime() {
  const std::optional<DateTime> date = co_await Endpoint().ReadDate();
  // The 0 stands for no date and is no time, so the flag has to be tested first.
  co_return {date.has_value(), date ? TimeUtil::ToUnixTime(*date) : 0};
}

Task<Json> TapTapService::UpdateObject(std::string className, std::string objectId, std::string json) {
  // The object id is escaped, the class name is not, so the latter must already be fit for a path.
  co_return co_await Endpoint().SendSigned("PUT", "classes/" + className + "/" + EscapeUrl(objectId), std::move(json));
}

Task<Json> TapTapService::CreateObject(std::string className, std::string json) {
  co_return co_await Endpoint().SendSigned("POST", "classes/" + className, std::move(json));
}

Task<Json> TapTapService::QueryObject(std::string className, std::string order, std::string keys, std::string whereStr,
                                      int skip) {
  // One call brings at most 1000 rows, and the caller does the paging: 2500 rows take three calls,
  // with `skip` at 0, 1000 and 2000.
  std::string path = "classes/" + className + "?limit=1000&skip=" + std::to_string(skip);
  // `order` and `keys` go in as they are, unlike the condition, so they must already be fit for a
  // query.
  if (!IsBlank(order)) path += "&order=" + order;
  if (!IsBlank(keys)) path += "&keys=" + keys;
  co_return co_await Endpoint().SendSigned("GET", path + WhereClause(whereStr));
}

Task<int> TapTapService::QueryObjectCount(std::string className, std::string whereStr) {
  // The limit of 0 keeps the rows out of the reply, which then carries just their number.
  const Json reply =
      co_await Endpoint().SendSigned("GET", "classes/" + className + "?limit=0&count=1" + WhereClause(whereStr));
  co_return JsonMapper::FromValue<int>(reply.Get("count"));
}

Task<std::vector<std::string>> TapTapService::GetTables() {
  const Json reply = co_await Endpoint().SendSigned("GET", "schemas");
  std::vector<std::string> names;
  // The reply is an object with one member per table, so the member names are the result.
  for (const JsonMember& table : reply.Members()) names.push_back(table.name);
  co_return names;
}

Task<std::map<std::string, std::string>> TapTapService::GetTableFields(std::string className) {
  const Json reply = co_await Endpoint().SendSigned("GET", "schemas/" + className);
  std::map<std::string, std::string> types;
  // Each member is a field, whose value is an object with the type's name under "type". The map
  // sorts them by field name, whatever their order in the reply.
  for (const JsonMember& field : reply.Members()) types[field.name] = field.value.Get("type").AsString();
  co_return types;
}

}  // namespace yx::Tarn::Service
