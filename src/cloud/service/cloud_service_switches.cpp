/*
 * Decides whether game functions are open, using a list of switches fetched from the backend, and
 * forwards the requests that read or edit them. CanUnlockFunction and CanSkipAd get a blacklist
 * from BlacklistOf, which shares one cached list, and both answer false when there is none. CanPay
 * combines two unlock checks. Editing a switch does not touch the cache, so pass forceUpdate to
 * see the change.
 */
#include <algorithm>

#include "cloud/platform/plugin_bridge_service.h"
#include "cloud/service/call_function.h"
#include "cloud/service/cloud_service.h"
#include "engine/core/global.h"

namespace yx {
namespace {

/// The last list of switches that was fetched.
struct SwitchCache {
  // While its infos are empty, the next check fetches the list.
  GetAllFunctionResp _allFuncs;
};

/// The blacklist of a function; nothing when it has no switch or the switches cannot be fetched.
Task<std::optional<std::vector<BlacklistInfo>>> BlacklistOf(GameFunction func, bool debug, bool forceUpdate) {
  GetAllFunctionResp& all = Global<SwitchCache>()._allFuncs;
  if (forceUpdate || !all.infos) {
    // The reply is stored before it is examined, so a failed refresh also replaces the earlier
    // list.
    all = co_await CloudService::GetAllFunction();
    if (!all.IsSuccess() || !all.infos) co_return std::nullopt;
  }
  const auto info = std::ranges::find(*all.infos, func, &FunctionInfo::gameFunc);
  if (info == all.infos->end()) co_return std::nullopt;
  // Hands out a copy, so a later fetch that overwrites the cache cannot invalidate the caller's
  // list.
  co_return debug ? info->debugBlacklist : info->blacklist;
}

// Compares whole texts: "1.0" does not match "1.0.1".
bool Names(const BlacklistInfo& entry, const std::string& text) {
  return std::ranges::count(entry.versionList, text) > 0;
}

}  // namespace

Task<bool> CloudService::CanUnlockFunction(GameFunction func, bool debug, bool forceUpdate) {
  const GameChannel channel = PluginBridgeService::GetChannel();
  const std::string version = PluginBridgeService::GetVersion();
  // Channel None stands for any channel and an empty version list for any version; both parts must
  // match. An entry with None and "1.0.1" locks that version everywhere but leaves 1.0.2 open.
  const auto locks = [&](const BlacklistInfo& entry) {
    return (entry.channel == GameChannel::None || entry.channel == channel) &&
           (entry.versionList.empty() || Names(entry, version));
  };
  const auto blacklist = co_await BlacklistOf(func, debug, forceUpdate);
  // An empty blacklist unlocks the function, whereas a missing one keeps it locked.
  co_return blacklist&& std::ranges::none_of(*blacklist, locks);
}

Task<bool> CloudService::CanSkipAd(std::string userId, bool debug, bool forceUpdate) {
  const auto blacklist = co_await BlacklistOf(GameFunction::Ads, debug, forceUpdate);
  // For ads the version list is searched for the user id, and being named grants the skip. The
  // entry's channel plays no part.
  co_return blacklist&& std::ranges::any_of(*blacklist, [&](const auto& entry) { return Names(entry, userId); });
}

Task<bool> CloudService::CanPay() {
  // The general switch comes first; when it is locked, the platform's own switch is not consulted.
  if (!co_await CanUnlockFunction(GameFunction::Pay)) co_return false;
  switch (PluginBridgeService::GetPlatform()) {
    case GamePlatform::iOS:
      co_return co_await CanUnlockFunction(GameFunction::IOSPay);
    case GamePlatform::Android:
    // Windows follows the Android switch; platforms not listed here cannot pay.
    case GamePlatform::Windows:
      co_return co_await CanUnlockFunction(GameFunction::AndroidPay);
    default:
      co_return false;
  }
}

Task<GetFunctionResp> CloudService::GetFunction(GameFunction func) {
  return CallFunction<GetFunctionResp>("GetFunction", GetFunctionReq{func});
}

Task<GetAllFunctionResp> CloudService::GetAllFunction() {
  return CallFunction<GetAllFunctionResp>("GetAllFunction", GetAllFunctionReq{});
}

Task<ResponseBase> CloudService::CreateOrUpdateFunction(FunctionInfo info) {
  return CallFunction("CreateOrUpdateFunction", CreateOrUpdateFunctionReq{std::move(info)});
}

Task<ResponseBase> CloudService::DeleteFunction(std::string objectId) {
  return CallFunction("DeleteFunction", DeleteFunctionReq{std::move(objectId)});
}

}  // namespace yx
