#pragma once

#include <string>
#include <vector>

#include "framework/services/settings/settings.h"

namespace yx {

/// Who the game is to the ad kit. This build reads the Android values.
struct AdSetting {
  std::string toponAppIdForAndroid, toponAppKeyForAndroid;
  std::vector<std::string> toponRewardVideoIdsForAndroid;  ///< The first is the default placement.
  std::string toponAppIdForIos, toponAppKeyForIos;
  std::vector<std::string> toponRewardVideoIdsForIos;
  std::string wechatRewardVideoId, byteRewardVideoId;

  static AdSetting& Instance() { return LoadSetting<AdSetting>("AdSetting"); }

  RECORD_FIELDS(toponAppIdForAndroid, toponAppKeyForAndroid, toponRewardVideoIdsForAndroid, toponAppIdForIos,
                toponAppKeyForIos, toponRewardVideoIdsForIos, wechatRewardVideoId, byteRewardVideoId)
};

}  // namespace yx
