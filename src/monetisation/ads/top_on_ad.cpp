/*
 * Runs one rewarded video request at a time. `ShowVideoAd` stores the placement, the name and the
 * callbacks in members, and `SkipOrShow` then either pays the reward at once or asks the ad kit
 * for a video. From there the kit drives: its events reach the listeners set in `InitSDK`, which
 * read those same members. A reward event only sets a flag, and the owner hears the result when
 * the video closes.
 */
#include "monetisation/ads/top_on_ad.h"

#include "cloud/platform/plugin_bridge_service.h"
#include "cloud/service/cloud_service.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/platform/platform.h"
#include "framework/ui/ui_manager.h"
#include "game/model/static_helper.h"
#include "kits/ads/ad_kit.h"
#include "monetisation/ads/ad_setting.h"
#include "monetisation/analytics/analytics_service.h"

namespace yx {
namespace {

// An id outside the table gives an empty name.
std::string NetworkName(int firmId) {
  constexpr std::pair<int, const char*> kNetworks[] = {{8, "gdt"}, {15, "csj"}, {28, "ks"}};
  for (const auto& [id, name] : kNetworks) {
    if (id == firmId) return name;
  }
  return "";
}

}  // namespace

IAd& IAd::Current() { return Global<TopOnAd>(); }

TopOnAd::TopOnAd() {
  const std::filesystem::path data = Platform::Current().DataFolder(), cache = data / "Cache";
  _blacklist = {cache / "com_qq_e_download", cache / "ksadsdk", cache / "pangle_com.byted.pangle",
                data / "Download",           data / "TTCache",  data / "ksadsdk"};
  // `_blacklist` must be filled by now, and the folders are cleared before the kit is initialised.
  ClearAdCache();
  InitSDK();
}

// The `try` surrounds the whole loop, so the first folder that can't be removed is logged and ends
// the clearing, and later ones stay.
void TopOnAd::ClearAdCache() {
  try {
    for (const std::filesystem::path& folder : _blacklist) {
      if (std::filesystem::is_directory(folder)) std::filesystem::remove_all(folder);
    }
  } catch (const std::filesystem::filesystem_error& error) {
    Log::Error(error.what());
  }
}

// Listeners are added before `Init`, so that no event of the kit can come before them.
void TopOnAd::InitSDK() {
  AdKit& kit = AdKit::Instance();
  kit.onVideoStarted.AddListener({this, &TopOnAd::OnVideoStarted});
  kit.onClicked.AddListener({this, [this](const AdCallbackInfo&) { _onClickCallback(); }});
  kit.onReward.AddListener({this, [this](const AdCallbackInfo&) { _hasReward = true; }});
  kit.onClosed.AddListener({this, &TopOnAd::OnClosed});

  const AdSetting& setting = AdSetting::Instance();
  _adPlacementIds = setting.toponRewardVideoIdsForAndroid;
  kit.AddAutoLoadPlacements(_adPlacementIds);
  kit.SetChannel(EnumName(PluginBridgeService::GetChannel()));
  kit.SetLogDebug(false);
  kit.Init(setting.toponAppIdForAndroid, setting.toponAppKeyForAndroid);
}

void TopOnAd::ShowVideoAd(Action<bool> onReward, std::string adPlacementId, std::string adName, Action<> onPlay,
                          Action<> onClick) {
  // A blank id falls back to the first configured placement. With none configured it stays blank.
  _placementId = IsBlank(adPlacementId) && !_adPlacementIds.empty() ? _adPlacementIds.front() : adPlacementId;
  _adName = std::move(adName);
  _onRewardCallback = std::move(onReward);
  _onPlayCallback = std::move(onPlay);
  _onClickCallback = std::move(onClick);
  _hasReward = false;
  Log::Error("uid:" + StaticHelper::uid + "====广告id：" + _placementId);
  // Stops an earlier request that still awaits the cloud's answer, which would otherwise go on
  // with the new request's members.
  request_.Cancel();
  Spawn(&request_, SkipOrShow());
}

Task<> TopOnAd::SkipOrShow() {
  // A user who may skip gets the reward with no video and no display record.
  if (co_await CloudService::CanSkipAd(StaticHelper::uid, false, false)) {
    _onRewardCallback(true);
    co_return;
  }
  AnalyticsService::Instance().TrackAdShow(DisplayRecord(AdShowEventData::kRequested));
  if (AdKit::Instance().IsReady(_placementId)) {
    AdKit::Instance().Show(_placementId);
  } else {
    // On this path `_onRewardCallback` isn't called.
    UIManager::ShowToast("广告正在加载，请稍后...");
  }
}

void TopOnAd::OnVideoStarted(const AdCallbackInfo& info) {
  _onPlayCallback();
  AdShowEventData record = DisplayRecord(AdShowEventData::kStarted);
  record.adSourceId = info.adSourceId;
  record.adnType = NetworkName(info.networkFirmId);
  record.ecpm = static_cast<float>(info.adSourcePrice);
  AnalyticsService::Instance().TrackAdShow(record);
}

void TopOnAd::OnClosed(const AdCallbackInfo& info) {
  _onRewardCallback(_hasReward);
  AnalyticsService::Instance().TrackAdShow(DisplayRecord(AdShowEventData::kClosed));
}

// Fills only what every step knows. `OnVideoStarted` adds the network's details to its own copy.
AdShowEventData TopOnAd::DisplayRecord(int state) const {
  return {.adUnitId = _placementId, .name = _adName, .state = state};
}

}  // namespace yx
