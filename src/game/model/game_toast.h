#pragma once

#include <string>

namespace yx {

/// Shows the game's usual toast. Does nothing while there is no user interface, so the rules run without one.
void ShowGameToast(const std::string& content);

}  // namespace yx
