/*
 * Formats a diagnostic once, and only if there is a target, then hands the same text to every
 * target in turn.
 */
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace yx {

/// Passes the configuration's diagnostics to its targets, in order. The game adds none: a missed lookup is routine.
class TableLogger {
 public:
  enum class Level { Debug, Info, Warning, Error };
  using Target = std::function<void(Level, std::string_view)>;

  void AddTarget(Target target) { targets_.push_back(std::move(target)); }

  void WriteLine(Level level, std::string_view text) const {
    // The text may be a temporary, so a target that keeps it has to copy it. A target must not
    // call AddTarget from here, since that could invalidate this loop.
    for (const Target& target : targets_) target(level, text);
  }

  void DebugLine(std::string_view format, const auto&... args) const { FormatLine(Level::Debug, format, args...); }
  void InfoLine(std::string_view format, const auto&... args) const { FormatLine(Level::Info, format, args...); }
  void WarningLine(std::string_view format, const auto&... args) const { FormatLine(Level::Warning, format, args...); }
  void ErrorLine(std::string_view format, const auto&... args) const { FormatLine(Level::Error, format, args...); }

 private:
  void FormatLine(Level level, std::string_view format, const auto&... args) const {
    // vformat checks the format at run time, so one that does not fit its arguments throws, but
    // only once a target exists.
    if (!targets_.empty()) WriteLine(level, fmt::vformat(format, fmt::make_format_args(args...)));
  }

  std::vector<Target> targets_;
};

}  // namespace yx
