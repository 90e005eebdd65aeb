#pragma once

#include <string>

#include "engine/tasks/task.h"

namespace yx {

/// Spends a code at the backend, then grants, saves and lists what it gives.
Task<> RedeemCode(std::string code);

}  // namespace yx
