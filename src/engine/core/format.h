#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace yx {

std::string FormatArguments(std::string_view pattern, fmt::format_args arguments);

/// Fills "{0}", "{1:02}" or "{}" in a text that may come from data. A bad pattern is a fault and comes back unchanged.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
  return FormatArguments(pattern, fmt::make_format_args(arguments...));
}

}  // namespace yx
