#pragma once

#include <string>

#include "framework/services/settings/settings.h"

namespace yx {

/// The keys of the players' QQ group.
struct MiscSetting {
  std::string qqGroupAndroidKey;
  std::string qqGroupIosKey;
  std::string qqGroupIosUid;

  static MiscSetting& Instance() { return LoadSetting<MiscSetting>("MiscSetting"); }

  RECORD_FIELDS(qqGroupAndroidKey, qqGroupIosKey, qqGroupIosUid)
};

}  // namespace yx
