#pragma once

#include <filesystem>

#include "engine/tasks/task.h"
#include "monetisation/ads/ad.h"

namespace yx {

struct AdCallbackInfo;
struct AdShowEventData;

/// Shows rewarded videos through the ad kit, except to users on the cloud's skip list. It serves one request at a
/// time: a new one drops the callbacks of the last.
class TopOnAd : public Object, public IAd {
 public:
  TopOnAd();

  void InitSDK() final;
  void ClearAdCache() final;
  void ShowVideoAd(Action<bool> onReward, std::string adPlacementId, std::string adName, Action<> onPlay,
                   Action<> onClick) override;
  std::vector<std::string> GetPlacementIds() const override { return _adPlacementIds; }

 private:
  Task<> SkipOrShow();
  void OnVideoStarted(const AdCallbackInfo& info);
  void OnClosed(const AdCallbackInfo& info);
  AdShowEventData DisplayRecord(int state) const;

  std::vector<std::string> _adPlacementIds;
  std::string _placementId, _adName;
  Action<bool> _onRewardCallback;
  Action<> _onPlayCallback, _onClickCallback;
  bool _hasReward = false;
  std::vector<std::filesystem::path> _blacklist;  ///< The ad networks' cache folders.
  Scope request_;
};

}  // namespace yx
