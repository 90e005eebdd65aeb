/*
 * Compares the running game's version with the one the backend holds, and forwards the requests
 * that manage version records. CheckVersionUpdate awaits GetVersion for the current channel and
 * platform, then uses ParseVersion to turn version texts into numbers that can be ordered.
 */
#include <algorithm>

#include "cloud/platform/plugin_bridge_service.h"
#include "cloud/service/call_function.h"
#include "cloud/service/cloud_service.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace yx {

// Reads three parts as digits in base 10000: "1.2.3" gives 100020003. Parts must stay below 10000
// to keep the order, as "1.0.10000" would equal "1.1.0". Blank text gives 0 quietly; malformed
// text gives 0 and logs an error.
int64_t CloudService::ParseVersion(std::string_view version) {
  constexpr int64_t kPartRange = 10000;
  if (IsBlank(version)) return 0;
  const std::vector<std::string> parts = Split(version, '.');
  if (parts.size() != 3 ||
      !std::ranges::all_of(parts, [](const auto& part) { return TryParseInt(part).has_value(); })) {
    Log::Error("版本号必须是三段，比如: 1.0.1");
    return 0;
  }
  int64_t number = 0;
  for (const std::string& part : parts) number = number * kPartRange + *TryParseInt(part);
  return number;
}

Task<VersionUpdate> CloudService::CheckVersionUpdate() {
  const std::string version = PluginBridgeService::GetVersion();
  const GetVersionResp reply = co_await GetVersion();
  // Without a usable reply no update is reported, so the game can go on.
  if (!reply.IsSuccess() || !reply.info) co_return {};
  const VersionInfo& info = *reply.info;
  // A blank minimum version parses to 0 and so forces nothing by number; the force list is matched
  // by exact text.
  const int64_t app = ParseVersion(version);
  co_return {
      .hasUpdate = app < ParseVersion(info.versionName),
      .forceUpdate = app < ParseVersion(info.minVersion) || std::ranges::count(info.forceUpdateList, version) > 0,
      .info = info};
}

Task<GetVersionResp> CloudService::GetVersion() {
  return CallFunction<GetVersionResp>(
      "GetVersion", GetVersionReq{PluginBridgeService::GetChannel(), PluginBridgeService::GetPlatform()});
}

Task<GetAllVersionResp> CloudService::GetAllVersion() {
  return CallFunction<GetAllVersionResp>("GetAllVersion", GetAllVersionReq{});
}

Task<ResponseBase> CloudService::CreateOrUpdateVersion(VersionInfo info) {
  return CallFunction("CreateOrUpdateVersion", CreateOrUpdateVersionReq{std::move(info)});
}

Task<ResponseBase> CloudService::DeleteVersion(std::string objectId) {
  return CallFunction("DeleteVersion", DeleteVersionReq{std::move(objectId)});
}

}  // namespace yx
