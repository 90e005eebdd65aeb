/*
 * Holds the ids, keys and addresses that the analytics back ends need, loaded as one record under
 * the name "AnalyticsSetting". `RECORD_FIELDS` repeats the members by name, so a new member has to
 * be listed there too.
 */
#pragma once

#include <string>

#include "framework/services/settings/settings.h"

namespace yx {

/// Who the game is to each analytics back end. This build reads the Android values.
struct AnalyticsSetting {
  std::string umengAppKeyForAndroid, umengAppKeyForIos, umengAppKeyForWeChat;
  std::string afDevKeyForAndroid, afAppIdForAndroid, afDevKeyForIos, afAppIdForIos;
  std::string geAppIdForAndroid, geAccessTokenForAndroid, geAesKeyForAndroid;
  std::string geAppIdForIos, geAccessTokenForIos, geAesKeyForIos;
  std::string geAppIdForWeChat, geAccessTokenForWeChat;
  // Event paths such as "/login" are appended directly, so it should not end in "/".
  std::string plinthUrl;
  std::string plinthAppIdForWeChat, plinthSecretKeyForWeChat, plinthAppIdForByte, plinthSecretKeyForByte;
  // The Android id is sent as "appid", while its secret key only goes into the hash that signs a
  // form.
  std::string plinthAppIdForAndroid, plinthSecretKeyForAndroid, plinthAppIdForIos, plinthSecretKeyForIos;

  std::string attributionUrl;  ///< Ends in "/".
  // Needs the scheme but no final "/", as "/api/v2/conversion" is appended.
  std::string conversionHost;

  static AnalyticsSetting& Instance() { return LoadSetting<AnalyticsSetting>("AnalyticsSetting"); }

  RECORD_FIELDS(umengAppKeyForAndroid, umengAppKeyForIos, umengAppKeyForWeChat, afDevKeyForAndroid, afAppIdForAndroid,
                afDevKeyForIos, afAppIdForIos, geAppIdForAndroid, geAccessTokenForAndroid, geAesKeyForAndroid,
                geAppIdForIos, geAccessTokenForIos, geAesKeyForIos, geAppIdForWeChat, geAccessTokenForWeChat, plinthUrl,
                plinthAppIdForWeChat, plinthSecretKeyForWeChat, plinthAppIdForByte, plinthSecretKeyForByte,
                plinthAppIdForAndroid, plinthSecretKeyForAndroid, plinthAppIdForIos, plinthSecretKeyForIos,
                attributionUrl, conversionHost)
};

}  // namespace yx
