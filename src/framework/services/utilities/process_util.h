#pragma once

#include <functional>
#include <string>

namespace yx {

/// Runs other programs, and blocks until they have ended.
class ProcessUtil {
 public:
  using OutputCallback = std::function<void(const std::string&)>;

  /// Starts the program without a shell. `arguments` is split at white space outside double quotes, and \" stands for
  /// a quote. The callback gets the standard output unless that is blank. Throws when the program cannot be started.
  static void RunProcess(const std::string& fileName, const std::string& arguments,
                         const std::string& workingDirectory = {}, const OutputCallback& outputCallback = {});

  static void RunShell(const std::string& arguments, const std::string& workingDirectory = {},
                       const OutputCallback& outputCallback = {}) {
    RunProcess("bash", arguments, workingDirectory, outputCallback);
  }
};

}  // namespace yx
