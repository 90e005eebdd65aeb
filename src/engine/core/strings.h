#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace yx {

/// The text without the white space at its ends.
std::string_view Trim(std::string_view text);
/// Empty, or nothing but white space.
inline bool IsBlank(std::string_view text) { return Trim(text).empty(); }
/// Empty pieces count, so there is always one piece more than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);
/// A decimal 32-bit number, with an optional sign and white space around it.
std::optional<int> TryParseInt(std::string_view text);

}  // namespace yx
