/*
 * Sets up the player's cloud copies, the word check and the object client, and may route requests
 * to a local backend. The copies and the word check are set even when there is no service setting;
 * the rest depends on it. Each call makes new copies and, for a local address, a new backend.
 */
#include "startup/cloud_setup.h"

#include "cloud/client/old_client.h"
#include "cloud/client/service_setting.h"
#include "cloud/platform/plugin_bridge_service.h"
#include "cloud/player_data/player_cloud_copies.h"
#include "engine/core/log.h"
#include "framework/ui/components/byte_dance_input.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/static_helper.h"
#include "kits/object_client/object_client.h"
#include "localcloud/local_transport.h"

namespace yx {
namespace {

Task<bool> PassesWordCheck(std::string text) {
  // Only the first half of the bridge's answer is kept, since the check returns a plain yes or no.
  co_return (co_await PluginBridgeService::SensitiveWordCheck(std::move(text), StaticHelper::uid)).first;
}

/// With a setting missing the object kit stays off: its calls fail, and start-up goes on.
void InitLeanCloud(const TapTapServiceSetting& setting) {
  if (setting.AppId.empty()) return Log::Error("Appid不能为空");
  if (setting.AppKey.empty()) return Log::Error("AppKey不能为空");
  if (setting.URL.empty()) return Log::Error("ApiURL不能为空");
  ObjectClient::Initialize(setting.URL, Tarn::OldService::TapTapService::SetRequestHeader);
  StaticHelper::DebugGreen("========TapTap初始化参数设置完成========");
}

}  // namespace

void InstallCloud() {
  using localcloud::LocalTransport;
  UserDataManager::Instance().cloud = std::make_shared<PlayerCloudCopies>();
  ByteDanceInput::SetWordCheck(PassesWordCheck);
  const TapTapServiceSetting* setting = TapTapServiceSetting::Instance();
  if (!setting) return;
  InitLeanCloud(*setting);
  // Reached even when InitLeanCloud gave up over a missing id or key. Only a URL that begins with
  // the local address gets a route here.
  if (!setting->URL.starts_with(LocalTransport::kAddress)) return;
  Web::Route(std::string(LocalTransport::kAddress),
             std::make_shared<LocalTransport>(LocalTransport::MakeDeviceBackend({setting->AppId, setting->AppKey})));
}

}  // namespace yx
