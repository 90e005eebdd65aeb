#pragma once

#include <string_view>

#include "framework/core/json.h"

namespace yx {

class Driver;

/// Carries out one line of the driver's language, and gives {"ok":true,...} or {"ok":false,"error":"..."}.
Json RunCommand(Driver& driver, std::string_view line);

}  // namespace yx
