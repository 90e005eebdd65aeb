/*
 * Holds the payment platforms' ids, loaded as one record under the name "PaySetting". A member
 * needs an entry in `RECORD_FIELDS` too.
 */
#pragma once

#include <string>

#include "framework/services/settings/settings.h"

namespace yx {

/// Who the game is to each payment platform.
struct PaySetting {
  std::string wechatAppId;
  std::string universalLink;
  std::string alipayAppId;
  std::string wechatMinigameAppId;
  std::string wechatMinigameOfferId;
  // Zone "1" and a sandbox switched off are the values before loading.
  std::string wechatMinigameZoneId = "1";
  bool isWechatMinigameSandbox = false;
  std::string byteMinigameAppId;
  std::string qqMinigameAppId;

  static PaySetting& Instance() { return LoadSetting<PaySetting>("PaySetting"); }

  RECORD_FIELDS(wechatAppId, universalLink, alipayAppId, wechatMinigameAppId, wechatMinigameOfferId,
                wechatMinigameZoneId, isWechatMinigameSandbox, byteMinigameAppId, qqMinigameAppId)
};

}  // namespace yx
