#pragma once

#include <string>
#include <vector>

namespace yx {

/// Runs `command` (a program, found on the search path, and its arguments) to its end and gives its standard output.
/// Its standard error is dropped. Throws std::system_error when it cannot be started.
std::string RunChildProcess(std::vector<std::string> command, const std::string& workingDirectory);

}  // namespace yx
