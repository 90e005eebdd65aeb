#pragma once

#include <string>

#include "framework/core/record_fields.h"

namespace yx {

/// Where the cloud backend is, and who the game is to it. Both clients read it.
struct TapTapServiceSetting {
  std::string AppId;
  std::string AppKey;  ///< Used only inside signatures.
  std::string URL;     ///< Scheme and host, without a trailing slash.
  std::string TestAppId;
  std::string TestAppKey;
  std::string TestURL;
  bool EnableProduction = true;  ///< Sent as "X-LC-Prod"; it chooses no address.
  std::string dummyName;

  /// Null when the settings file is missing, and so names no address.
  static TapTapServiceSetting* Instance();
  /// The same, but throws instead.
  static TapTapServiceSetting& Require();

  RECORD_FIELDS(AppId, AppKey, URL, TestAppId, TestAppKey, TestURL, EnableProduction, dummyName)
};

}  // namespace yx
