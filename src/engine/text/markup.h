#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace yx {

/// A character with what the tags around it say.
struct StyledCharacter {
  char32_t character = 0;
  bool bold = false;
  float size = 0;  ///< 0 for the text's own.
  std::optional<Color> color;
};

/// Reads `<color=#RRGGBB[AA]>` (or a colour's name), `<b>` and `<size=N>` with their closing tags. Anything else stays
/// as text; a tag that is never closed holds to the end, and a closing tag with nothing to close is dropped.
std::vector<StyledCharacter> ParseMarkup(std::string_view text);
/// The text as a player reads it.
std::string StripMarkup(std::string_view text);

}  // namespace yx
