#pragma once

#include <cstdint>
#include <vector>

namespace yx {

/// A character's shape at one size, as coverage from the top row down.
struct GlyphShape {
  int width = 0, height = 0;
  int left = 0, top = 0;  ///< The top-left corner's offset from the pen, y up.
  std::vector<uint8_t> coverage;
};

/// The game's one typeface, LXGW WenKai, read from the system's fonts.
class Font {
 public:
  static bool IsInstalled();
  /// These throw when the font is not installed.
  static bool Has(char32_t character);
  /// For a size of 1.
  static float Advance(char32_t character, bool bold);
  /// With `outline` above 0, the shape is grown by that many pixels.
  static GlyphShape Rasterize(char32_t character, bool bold, float pixelSize, float outline);
};

}  // namespace yx
