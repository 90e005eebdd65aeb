#pragma once

#include <string>

namespace yx {

/// What a tool may choose about a launch. The game itself uses the defaults.
struct LaunchOptions {
  std::string cloudUrl;  ///< The backend's address, in place of the one in the settings.
};

/// Starts the first scene in the running engine.
void StartGame(const LaunchOptions& options = {});

}  // namespace yx
