#pragma once

#include <string>
#include <string_view>

namespace yx {

/// Percent-encodes every byte but letters, digits and "-._~", so that the text stays one value or one path segment.
std::string EscapeUrl(std::string_view text);
/// The reverse, with "+" read as a blank. A broken escape is kept as it is.
std::string UnescapeUrl(std::string_view text);

}  // namespace yx
