#pragma once

#include <string>
#include <vector>

#include "engine/core/delegate.h"

namespace yx {

/// A service that shows rewarded videos.
class IAd {
 public:
  virtual ~IAd() = default;

  /// The game's service, which is set up at the first call.
  static IAd& Current();

  virtual void InitSDK() = 0;
  /// Deletes the ad networks' cache folders.
  virtual void ClearAdCache() = 0;
  /// `onReward` hears whether the reward was earned, and nothing when no video could be shown. A blank placement stands
  /// for the first one of the settings.
  virtual void ShowVideoAd(Action<bool> onReward, std::string adPlacementId, std::string adName, Action<> onPlay,
                           Action<> onClick) = 0;
  virtual std::vector<std::string> GetPlacementIds() const = 0;
};

/// Grants every reward at once, without a video.
class DefaultAd : public IAd {
 public:
  void InitSDK() override {}
  void ClearAdCache() override {}
  void ShowVideoAd(Action<bool> onReward, std::string, std::string, Action<>, Action<>) override { onReward(true); }
  std::vector<std::string> GetPlacementIds() const override { return {}; }
};

}  // namespace yx
