#pragma once

#include <memory>
#include <unordered_map>

#include "engine/core/geometry.h"

namespace yx {

class Texture;
struct GlyphShape;

/// The glyphs that have been drawn, each rasterised at the size that it has on the screen and packed into pages.
class GlyphCache {
 public:
  struct Glyph {
    std::shared_ptr<Texture> page;  ///< Null for a blank.
    Rect uv;
    Rect box;  ///< In pixels from the pen, y up.
  };

  /// Sizes are in pixels. The result is good until the next call.
  const Glyph& Get(char32_t character, bool bold, float size, float outline);

 private:
  Glyph Pack(const GlyphShape& shape);
  void StartPage();

  std::unordered_map<uint64_t, Glyph> glyphs_;
  std::shared_ptr<Texture> page_;
  int pageCount_ = 0, x_ = 0, y_ = 0, rowHeight_ = 0;
};

}  // namespace yx
