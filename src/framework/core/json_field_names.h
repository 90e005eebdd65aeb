#pragma once

#include <span>
#include <string_view>

namespace yx {

/// The characters that JSON writes as a backslash and a letter, and those letters.
inline constexpr std::string_view kEscapedCharacters = "\"\\\b\t\n\f\r/";
inline constexpr std::string_view kEscapeLetters = "\"\\btnfr/";

/// The member names in a record's `kFieldNames`, which is split only the first time that it is seen.
std::span<const std::string_view> JsonFieldNames(std::string_view field_names);

}  // namespace yx
