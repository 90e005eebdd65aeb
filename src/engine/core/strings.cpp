/*
 * Trims, splits and parses text byte by byte. `Trim` returns a view into its argument, whose
 * storage must outlive it, while `Split` copies.
 */
#include "engine/core/strings.h"

#include "engine/core/number_parsing.h"

namespace yx {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(kWhiteSpace);
  // Without this, `substr` would throw on a text of nothing but white space.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  // Starting with one empty piece makes "" give one piece and "a,,b" three.
  std::vector<std::string> pieces(1);
  for (const char byte : text) {
    if (byte == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += byte;
    }
  }
  return pieces;
}

// "+7" gives 7, while "1.5" and "2147483648" give nothing.
std::optional<int> TryParseInt(std::string_view text) { return TryParseNumber<int>(text); }

}  // namespace yx
