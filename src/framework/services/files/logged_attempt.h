#pragma once

#include <exception>
#include <string>

#include "engine/core/log.h"

namespace yx {

/// Runs `step` and tells whether it came through. What it throws is logged as an error of the surroundings (a full
/// disk, a damaged file), not as a fault of the game.
template <class Step>
bool LoggedAttempt(const std::string& what, Step&& step) {
  try {
    step();
    return true;
  } catch (const std::exception& error) {
    Log::Error(what + ": " + error.what());
    return false;
  }
}

}  // namespace yx
