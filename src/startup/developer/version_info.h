#pragma once

#include <string>

#include "framework/core/record_fields.h"

namespace yx::Game {

/// Names one build of the game.
struct VersionInfo {
  std::string versionName;
  int versionCode = 0;
  std::string packChannel;

  RECORD_FIELDS(versionName, versionCode, packChannel)
};

}  // namespace yx::Game
