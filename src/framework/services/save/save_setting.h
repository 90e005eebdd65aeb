#pragma once

#include <string>

#include "framework/services/settings/settings.h"

namespace yx {

/// The secrets that the player's files are enciphered with. Changing either makes existing files unreadable.
struct SaveSetting {
  std::string PASSWORD;  ///< Of the save records.
  std::string KEY;       ///< Of the legacy files.

  static SaveSetting& Instance() { return LoadSetting<SaveSetting>("SaveSetting"); }

  RECORD_FIELDS(PASSWORD, KEY)
};

}  // namespace yx
