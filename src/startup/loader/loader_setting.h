#pragma once

#include <string>

#include "framework/services/settings/settings.h"

namespace yx {

/// What the loader needs to know of the rest of the game.
struct LoaderSetting {
  std::string sceneAddressableName;  ///< The key of the game scene.
  std::string oldUidKey;             ///< The preference under which an older version kept the user id.

  static LoaderSetting& Instance() { return LoadSetting<LoaderSetting>("LoaderSetting"); }

  RECORD_FIELDS(sceneAddressableName, oldUidKey)
};

}  // namespace yx
