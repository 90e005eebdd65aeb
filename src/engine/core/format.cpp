/*
 * Fills a pattern with type-erased arguments; a pattern that does not fit them is logged as a
 * fault and returned unfilled, so no format error reaches the caller.
 */
#include "engine/core/format.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace yx {

std::string FormatArguments(std::string_view pattern, fmt::format_args arguments) {
  try {
    return fmt::vformat(pattern, arguments);
  } catch (const fmt::format_error& error) {
    Log::Fault(fmt::format("cannot fill \"{}\": {}", pattern, error.what()));
    return std::string(pattern);
  }
}

}  // namespace yx
