#pragma once

#include <string>

#include "game/config/config.h"

namespace yx {

/// The bytes of the configuration file that holds these tables. Fields at their defaults are left out.
std::string WriteTables(const Config& config);

}  // namespace yx
