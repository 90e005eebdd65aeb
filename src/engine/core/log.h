#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/delegate.h"

namespace yx {

enum class LogLevel { Info, Warning, Error };

/// The developer log, on standard error.
class Log {
 public:
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  static void Write(LogLevel level, std::string_view text);
  /// Lines below this level are not printed (listeners still hear them). It holds for the whole process.
  static void SetPrintLevel(LogLevel level);
  /// Hears every line that the main thread writes during this launch.
  static Event<LogLevel, std::string_view>& OnLine();

  /// Reports a defect of the game itself (a failed task, a missing asset or glyph). Tests fail on these.
  static void Fault(std::string_view text);
  static void Fault(std::string_view where, const std::exception_ptr& error);
  /// The distinct faults since the last call, which forgets them.
  static std::vector<std::string> TakeFaults();
};

/// Calls into game code from the frame loop: what it throws becomes a fault, and the frame goes on.
template <class Call>
void Guarded(std::string_view where, Call&& call) {
  try {
    call();
  } catch (...) {
    Log::Fault(where, std::current_exception());
  }
}

}  // namespace yx
