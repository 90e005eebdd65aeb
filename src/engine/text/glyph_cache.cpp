#include "engine/text/glyph_cache.h"

#include "engine/assets/texture.h"
#include "engine/text/font.h"

namespace yx {
namespace {

constexpr int kPageSide = 512;
/// Text that grows or shrinks leaves glyphs of many sizes behind; past this many pages the cache starts afresh.
constexpr int kMostPages = 48;
/// A clear rim, so that smoothing never reads a neighbour.
constexpr int kRim = 1;
/// Larger glyphs are enlarged from these sizes.
constexpr float kLargestSize = 320, kLargestOutline = 32;

/// Sizes share a rasterisation within a step that the eye cannot tell.
float Quantized(float size) {
  const float step = size < 24 ? 0.5f : size < 64 ? 1 : size < 128 ? 2 : 4;
  return std::max(std::round(size / step) * step, 1.f);
}

/// Thin strokes fade when they are blended as they are, most of all at small sizes.
uint8_t Strengthened(int coverage) { return static_cast<uint8_t>(coverage + coverage * (255 - coverage) / 640); }

}  // namespace

const GlyphCache::Glyph& GlyphCache::Get(char32_t character, bool bold, float size, float outline) {
  size = Quantized(std::min(size, 16 * kLargestSize));
  const float enlargement = std::max(size / kLargestSize, 1.f);
  outline = std::ceil(std::clamp(outline / enlargement, 0.f, kLargestOutline) * 4) / 4;
  const uint64_t key = character | uint64_t{bold} << 24 | static_cast<uint64_t>(outline * 4) << 32 |
                       static_cast<uint64_t>(size * 2) << 40;
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;

  Glyph glyph = Pack(Font::Rasterize(character, bold, size / enlargement, outline));
  glyph.box = Rect::Between(glyph.box.Min() * enlargement, glyph.box.Max() * enlargement);
  return glyphs_[key] = std::move(glyph);
}

GlyphCache::Glyph GlyphCache::Pack(const GlyphShape& shape) {
  const int width = shape.width + 2 * kRim, height = shape.height + 2 * kRim;
  if (shape.coverage.empty() || width > kPageSide || height > kPageSide) return {};
  if (x_ + width > kPageSide) {
    x_ = 0;
    y_ += std::exchange(rowHeight_, 0);
  }
  if (!page_ || y_ + height > kPageSide) StartPage();

  Bitmap& bitmap = page_->Edit({static_cast<float>(x_ + kRim), static_cast<float>(y_ + kRim),
                                static_cast<float>(shape.width), static_cast<float>(shape.height)});
  for (int y = 0; y < shape.height; ++y) {
    for (int x = 0; x < shape.width; ++x) {
      const uint8_t value = Strengthened(shape.coverage[y * shape.width + x]);
      bitmap.At(x_ + kRim + x, y_ + kRim + y) = {value, value, value, value};
    }
  }
  const Vector2 corner{static_cast<float>(x_), static_cast<float>(y_)};
  const Vector2 size{static_cast<float>(width), static_cast<float>(height)};
  const Vector2 offset{static_cast<float>(shape.left - kRim), static_cast<float>(shape.top + kRim - height)};
  x_ += width;
  rowHeight_ = std::max(rowHeight_, height);
  return {page_, Rect::Between(corner / kPageSide, (corner + size) / kPageSide), Rect::Between(offset, offset + size)};
}

void GlyphCache::StartPage() {
  if (++pageCount_ > kMostPages) {
    glyphs_.clear();
    pageCount_ = 1;
  }
  page_ = std::make_shared<Texture>(kPageSide, kPageSide, std::vector<Color32>());
  page_->mipmapped = false;
  x_ = y_ = rowHeight_ = 0;
}

}  // namespace yx
