#pragma once

#include "engine/core/delegate.h"
#include "framework/core/enum_names.h"

namespace yx {

/// The one way to offer a video for a reward.
class SDKHelper {
 public:
  /// What the video is watched for. Analytics report it by name.
  enum class eAdTriggerType {
    RefreshCleverRoot = 0,
    CleverRootBless = 1,
    RefreshTalent = 2,
    ThreeTimesZhenYuan = 3,
    Chest = 4,
    HeavenChest = 5,
    TalismanRecast = 6,
    Seek = 7,
    TowerRevenge = 8,
    AuctionHouse = 9,
    ZhenFaAchived = 10,
  };

  /// Blocks input and shows a video. `done` hears whether the reward was earned: seconds later, at once when ads are
  /// switched off, and never when no video could be shown. Make it with its owner: `{Showing(), [this](bool ok)
  /// {...}}`.
  static void WatchAd(Action<bool> done, eAdTriggerType trigger);
  static void HideBlock();

  static Action<bool> compeleteAd;  ///< Ends the latest request.
};

ENUM_NAMES(SDKHelper::eAdTriggerType, RefreshCleverRoot, CleverRootBless, RefreshTalent, ThreeTimesZhenYuan, Chest,
           HeavenChest, TalismanRecast, Seek, TowerRevenge, AuctionHouse, ZhenFaAchived)

}  // namespace yx
