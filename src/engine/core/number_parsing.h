#pragma once

#include <charconv>
#include <optional>
#include <string_view>

#include "engine/core/strings.h"

namespace yx {

/// The number that fills the whole text, if it fits its type.
template <class Number>
std::optional<Number> ParseExactly(std::string_view text) {
  Number number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// A number as people write it: white space around it and a plus sign are allowed, words such as "nan" are not.
template <class Number>
std::optional<Number> TryParseNumber(std::string_view text) {
  text = Trim(text);
  if (text.find_first_not_of("0123456789+-.eE") != std::string_view::npos) return std::nullopt;
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  return ParseExactly<Number>(text);
}

}  // namespace yx
