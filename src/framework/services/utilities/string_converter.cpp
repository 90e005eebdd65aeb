/*
 * Turns texts into rectangles, strings and booleans; the return value tells success, and `result`
 * is overwritten either way.
 */
#include "framework/services/utilities/string_converter.h"

#include <cctype>

#include "engine/core/format.h"
#include "engine/core/number_parsing.h"

namespace yx {

std::string RectStringConverter::ConvertToString(const Rect& t) const {
  return Format("{0},{1},{2},{3}", t.x, t.y, t.width, t.height);
}

bool RectStringConverter::TryConvert(std::string_view self, Rect& result) const {
  result = {};
  const auto parts = ConvertAll(Split(self, ','), TryParseNumber<float>);
  // "1,2,x,4" fails at its third part, with `result` already zeroed.
  if (parts.size() < 4 || !parts[0] || !parts[1] || !parts[2] || !parts[3]) return false;
  result = {*parts[0], *parts[1], *parts[2], *parts[3]};
  return true;
}

bool StringStringConverter::TryConvert(std::string_view self, std::string& result) const {
  result = self;
  return true;
}

bool BooleanStringConverter::TryConvert(std::string_view self, bool& result) const {
  std::string word(Trim(self));
  // `tolower` is undefined for negative values, which a plain char may hold for non-ASCII bytes.
  for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Any other word also leaves false in `result`; only the return value tells it from "false".
  result = word == "true";
  return result || word == "false";
}

}  // namespace yx
