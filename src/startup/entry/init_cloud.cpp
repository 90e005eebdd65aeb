/*
 * Asks the backend for what start-up needs and decides what a bad answer means. The server's date,
 * the redeem switch and the account are required, so those requests repeat for as long as the
 * player asks. The settings and the version list are optional, and start-up goes on without them.
 * Results are left in `StaticHelper`, which is why `GetServerVersionInfo` has to run before
 * `OfferUpdate`.
 */
#include <algorithm>

#include "cloud/client/old_client.h"
#include "cloud/platform/plugin_bridge_service.h"
#include "cloud/screens/version_update_view.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/tasks/completion.h"
#include "engine/time/time.h"
#include "game/model/helper/debug_log.h"
#include "startup/entry/init.h"

namespace yx {
namespace {

using Client = Tarn::OldService::TapTapService;
using web::stateUpdate;

constexpr int kRedeemCodeFunction = 1;

/// Ends when the player wants another try. The other answer quits.
Task<> OfferRetry(std::string content) {
  const Completion<> retry;
  ShowSelect("", std::move(content), [retry] { retry.Complete(); }, PluginBridgeService::ExitGame, "重试", "退出游戏");
  co_await retry.Wait();
}

/// Repeats a request that throws, for as long as the player asks.
Task<> WithRetry(std::function<Task<>()> request, std::string failureText) {
  for (;;) {
    try {
      co_await request();
      co_return;
    } catch (const std::exception& error) {
      Log::Warning(Format("A request of start-up failed: {0}", error.what()));
    }
    // Awaited after the handler, since `co_await` is not allowed inside one. An exception not
    // derived from `std::exception` is not retried and leaves the loop for the caller.
    co_await OfferRetry(failureText);
  }
}

Task<> ReadServerDate() {
  // Taken before the request goes out, and again on each retry. If the request leaves at 40
  // seconds and the answer comes at 42, the date is stored beside 40.
  StaticHelper::realtimeSinceGetServerTime = static_cast<int>(Time::Now(Clock::Real));
  StaticHelper::serverTimeStamp = static_cast<int>((co_await Client::GetServerDateTime()).ToUnixSeconds());
}

Task<> ReadRedeemSwitch() {
  StaticHelper::IsOpenExchangeCode = co_await Init::IsUnlockFunction(
      kRedeemCodeFunction, EnumName(PluginBridgeService::GetChannel()), PluginBridgeService::GetVersion());
  DebugLine("IsOpenExchangeCode: {0}", StaticHelper::IsOpenExchangeCode);
}

/// An empty `uid` when the call failed.
Task<web::SimpleUserProtoResponse> RequestAccount() {
  const web::SimpleUserProtoRequest request{StaticHelper::GetDeviceID()};
  if (request.uniqueIdInfo.empty()) DebugLine("deviceUniqueIdentifier wrong");
  // The device id is all that it takes to reach the account, so it stays out of the log.
  const std::optional<ResponseInfo> reply =
      co_await Client::Call("CreateOrGetSimpleUserInfo", JsonMapper::ToJson(request));
  // A failed call turns into an empty text and then into a default response, so
  // `CreateOrGetAccount` has just the empty `uid` to test for.
  const std::string result = reply ? reply->result : "";
  DebugLine("=========ssimpleUserProtoRequest finalTipsInfo:{0}=======", result);
  co_return JsonMapper::TryToObject<web::SimpleUserProtoResponse>(result).value_or(web::SimpleUserProtoResponse());
}

template <class Record>
std::shared_ptr<Record> ResultOf(const std::optional<ResponseInfo>& reply) {
  // A failed call and an unreadable result both give null, so callers need a single check.
  return JsonMapper::TryToObject<std::shared_ptr<Record>>(reply ? reply->result : "").value_or(nullptr);
}

/// Throws when a version cannot be read.
stateUpdate CompareVersions(const web::GetAllNewVersionInfoResponse& server) {
  const GameChannel channel = PluginBridgeService::GetChannel();
  // The general pair serves the channels without fields of their own; the two stores below each
  // replace both values.
  std::string latest = server.versionTextLast, lowest = server.versionTextLow;
  if (channel == GameChannel::Channel_AppStore) {
    latest = server.iosVersion;
    lowest = server.iosMinVersion;
  } else if (channel == GameChannel::Channel_GooglePlay) {
    latest = server.googleVersion;
    lowest = server.googleMinVersion;
  }
  const std::string version = PluginBridgeService::GetVersion();
  const int own = StaticHelper::ParseVersionCodeFromText(version);
  const int latestCode = StaticHelper::ParseVersionCodeFromText(latest);
  // The lowest version is tested first and wins over everything else. With a lowest code of 100
  // and a latest of 110, a build of 95 is forced, 110 gets no offer, and 105 goes on to the list
  // below.
  if (own < StaticHelper::ParseVersionCodeFromText(lowest)) return stateUpdate::ForceUpdate;
  if (own >= latestCode) return stateUpdate::Other;
  // An entry counts only when both its channel and its exact version text match, so one faulty
  // build can be forced while its neighbours get just a recommendation.
  const bool isListed = std::ranges::any_of(server.listNewVersionInfoProtoGMSaveRequests, [&](const auto& entry) {
    return entry.nameChannel == EnumName(channel) && entry.VersionText == version;
  });
  return isListed ? stateUpdate::ForceUpdate : stateUpdate::RecommendedUpdate;
}

}  // namespace

// `WithRetry` takes its arguments by value, so they live in the task's frame and last through
// every retry.
Task<> Init::AnchorGameplayClock() { return WithRetry(ReadServerDate, "获取服务器时间失败，是否重试？"); }

Task<> Init::IsOpenExchangeCode() { return WithRetry(ReadRedeemSwitch, "获取服务器配置失败，是否重试？"); }

Task<> Init::CreateOrGetAccount() {
  web::SimpleUserProtoResponse account;
  while ((account = co_await RequestAccount()).uid.empty()) co_await OfferRetry("获取账号ID失败，是否重试？");
  // The loop above ends only with a `uid` that is not empty, so later steps can count on one.
  StaticHelper::uid = account.uid;
  DebugLine("=========获取账号成功uid:{0}=======", account.uid);
  // A frozen account goes no further, because `StopWith` never ends.
  if (account.freezing) co_await StopWith("账号异常", "处于封号状态");
}

Task<> Init::GetGameSetting() {
  const std::optional<ResponseInfo> reply = co_await Client::Call("GetGameSetting", "{}");
  if (!StaticHelper::CheckLeanCloudReturn(reply)) co_return;
  // On a bad reply or an unreadable record the previous `gameSettingData` stays in place.
  if (const auto setting = ResultOf<web::GameSettingData>(reply)) StaticHelper::gameSettingData = setting;
}

Task<> Init::GetServerVersionInfo() {
  const auto info = ResultOf<web::GetAllNewVersionInfoResponse>(co_await Client::Call("GetAllNewVersionInfo", "{}"));
  if (!info) {
    Log::Error("The version list could not be read.");
    co_return;
  }
  // Trimmed before it is shared, because `CheckGameVersion` tests for an empty address and blanks
  // alone would pass as a real one.
  info->urlDefaultDownload = std::string(Trim(info->urlDefaultDownload));
  StaticHelper::versionInfoServer = info;
  DebugLine("============服务器版本信息当前版本号：{0}======", info->versionTextLast);
  DebugLine("============服务器版本信息外网最低版本号：{0}======", info->versionTextLow);
  DebugLine("============服务器版本信息默认下载地址：{0}======", info->urlDefaultDownload);
}

stateUpdate Init::CheckGameVersion() {
  const auto& server = StaticHelper::versionInfoServer;
  // Without a version list or a download address there is nothing to offer, so this counts as no
  // update.
  if (!server || server->urlDefaultDownload.empty()) return stateUpdate::Other;
  try {
    return CompareVersions(*server);
  } catch (const std::invalid_argument& error) {
    // A version text that cannot be parsed is logged and treated as no update, so it does not end
    // start-up.
    Log::Error(error.what());
    return stateUpdate::Other;
  }
}

Task<> Init::OfferUpdate() {
  const stateUpdate state = CheckGameVersion();
  // No view opens in this case, so the wait below is reached only when there is something for the
  // player to answer.
  if (state == stateUpdate::Other) co_return;
  // A forced update is never skipped: its cancel button quits.
  const Completion<> skipped;
  co_await UIManager::OpenView<UIVersionUpdateView>(
      {.state = state, .actionCancel = [skipped] { skipped.Complete(); }});
  co_await skipped.Wait();
  UIManager::CloseView<UIVersionUpdateView>();
}

Task<bool> Init::IsUnlockFunction(int funcId, std::string channel, std::string version) {
  const Json reply =
      (co_await Client::QueryObject("FunctionTwo", Json::Object({{"id", funcId}}).ToString())).value_or(Json());
  // Entries are split by a bar and their words by commas. With "A,1.2|B" the function is off for
  // version 1.2 on channel A and for every version on channel B.
  for (const std::string& entry : Split(reply["results"].At(0)["blacklist"].AsString(), '|')) {
    const std::vector<std::string> words = Split(entry, ',');
    // An empty word matches nothing, so an empty blacklist, or an empty channel or version, blocks
    // nothing by accident.
    const auto names = [&words](const std::string& word) { return !word.empty() && std::ranges::count(words, word); };
    if (names(channel) && (words.size() == 1 || names(version))) co_return false;
  }
  co_return true;
}

}  // namespace yx
