/*
 * Runs functions of the older protocol through the object kit and judges what comes back. Both
 * callers check the network first and then share `RunThroughKit`, which rethrows failures; one
 * flattens the outcome to text through `AnswerOf`, the other hands over the envelope, or nothing.
 * Two predicates sort such envelopes into successes and lasting refusals. Version parsing and the
 * lookup of unlocked functions stand apart from this path.
 */
#include "cloud/client/network_check.h"
#include "cloud/protocol/response_info.h"
#include "cloud/protocol/web_admin_records.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "framework/core/json_mapper.h"
#include "game/model/game_toast.h"
#include "game/model/static_helper.h"
#include "kits/object_client/object_client.h"

namespace yx {
namespace {

/// Runs a function of the older protocol through the object kit, with `isBlock` set meanwhile.
Task<ResponseInfo> RunThroughKit(std::string functionName, std::string jsonClass) {
  StaticHelper::isBlock = true;
  try {
    const CloudFields reply = co_await ObjectClient::RunFunction(functionName, {{"jsonString", jsonClass}});
    // The "result" is JSON text inside the reply, so it is parsed on its own; a missing or
    // non-text one throws into the handler below.
    auto envelope = JsonMapper::ToObject<ResponseInfo>(std::get<std::string>(reply.at("result")));
    StaticHelper::isBlock = false;
    co_return envelope;
  } catch (const std::exception& error) {
    StaticHelper::DebugGreen(error.what(), StaticHelper::enumLogType::Error);
    // The flag has to be cleared before the rethrow as well, or it would stay set after a failed
    // call.
    StaticHelper::isBlock = false;
    throw;
  }
}

std::string AnswerOf(const ResponseInfo& envelope) {
  if (!envelope.errorInfo) throw std::runtime_error("the reply has no status");
  using enum web::ErrorCode;
  switch (static_cast<web::ErrorCode>(envelope.errorInfo->errorCode)) {
    case Succ:
      return envelope.result;
    case RedeemCodeUsed:
    case RedeemCodeNotExist:
    case RedeemCodeInvalid:
    case RedeemCodeLimit:
      // The player reads these refusals in a toast, so the caller gets empty text instead of the
      // message that the default case returns.
      ShowGameToast(envelope.errorInfo->errorInfo);
      return "";
    default:
      return Format("服务器错误信息：{0}", envelope.errorInfo->errorInfo);
  }
}

}  // namespace

bool StaticHelper::CheckLeanCloudReturn(const std::optional<ResponseInfo>& responseInfo) {
  return responseInfo && responseInfo->errorInfo &&
         responseInfo->errorInfo->errorCode == Tarn::OldService::ErrorCode::Succ;
}

bool StaticHelper::IsRefusedForGood(const std::optional<ResponseInfo>& responseInfo) {
  using enum Tarn::OldService::ErrorCode;
  // Without a status nothing was decided, so this is not a refusal.
  if (!responseInfo || !responseInfo->errorInfo) return false;
  // The device reports its own failures as `Fail`; a backend may report a passing one as either.
  const auto code = responseInfo->errorInfo->errorCode;
  return code != Succ && code != ServerException && code != Fail;
}

int StaticHelper::ParseVersionCodeFromText(std::string_view versionText) {
  if (versionText.empty()) return 0;
  const std::vector<std::string> parts = Split(versionText, '.');
  if (parts.size() != 3) {
    Log::Error("版本号必须是三段，比如1.0.1");
    return 0;
  }
  uint32_t code = 0;
  for (const std::string& part : parts) {
    const std::optional<int> number = TryParseInt(part);
    // Callers must expect both outcomes: a wrong number of parts gives 0, but a part that is no
    // number throws.
    if (!number) throw std::invalid_argument("not a version: " + std::string(versionText));
    // Each step shifts by two decimal digits: "1.2.3" goes 1, 102, 10203. Codes keep the order of
    // versions only while the last two parts stay below 100, as "1.0.100" and "1.1.0" both give
    // 10100.
    code = code * 100 + static_cast<uint32_t>(*number);
  }
  return static_cast<int>(code);
}

Task<std::string> StaticHelper::CallLeanCloudFunc(std::string functionName, std::string jsonClass) {
  if (!CheckNetworkOrToast()) co_return kNoNetworkText;
  try {
    co_return AnswerOf(co_await RunThroughKit(std::move(functionName), std::move(jsonClass)));
  } catch (const std::exception& error) {
    // The failure's message is returned in the place of an answer, so the caller sees text either
    // way.
    co_return error.what();
  }
}

Task<std::optional<ResponseInfo>> StaticHelper::CallLeanCloudFuncFull(std::string functionName, std::string jsonClass) {
  if (!CheckNetworkOrToast()) co_return std::nullopt;
  try {
    co_return co_await RunThroughKit(std::move(functionName), std::move(jsonClass));
  } catch (const std::exception&) {
    co_return std::nullopt;
  }
}

Task<bool> StaticHelper::CanUnlockFunction(int functionId) {
  const std::optional<CloudObject> function = co_await ObjectClient::FindFirst("Function", "id", int64_t{functionId});
  // A missing row, a missing field and a stored false all leave the function locked.
  const bool* enabled = function ? function->Find<bool>("isEnabled") : nullptr;
  co_return enabled && *enabled;
}

}  // namespace yx
