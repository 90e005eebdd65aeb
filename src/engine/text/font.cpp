/*
 * Finds the typeface on disk and uses FreeType to measure characters and turn them into coverage
 * bitmaps. The Font functions pass their work to one Face per weight, which is opened on first use
 * and kept. Metrics are remembered per character, but shapes are rasterised anew on each call. A
 * Face's glyph slot, size and metrics change without a lock, so calls must not overlap.
 */
#include "engine/text/font.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <unordered_map>

namespace yx {
namespace {

namespace fs = std::filesystem;

/// Debian's place for it comes first, which spares the search.
constexpr const char* kFontFolders[] = {"/usr/share/fonts/truetype/lxgw-wenkai", "/usr/share/fonts",
                                        "/usr/local/share/fonts"};
// FreeType takes sizes in 1/64 of a pixel: 20.5 pixels become 1312.
constexpr float kSubpixels = 64;

// Gives an empty path when no folder has the file. A folder that cannot be opened sets the error
// code and yields no items, so the search moves on.
fs::path FindFontFile(bool bold) {
  const fs::path name = bold ? "LXGWWenKai-Bold.ttf" : "LXGWWenKai-Regular.ttf";
  for (const char* folder : kFontFolders) {
    std::error_code error;
    for (const auto& item :
         fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, error)) {
      if (item.path().filename() == name) return item.path();
    }
  }
  return {};
}

/// One weight of the font. It only remembers what its file says, so it may outlive a launch.
class Face {
 public:
  explicit Face(bool bold) {
    fs::path file = FindFontFile(bold);
    if (file.empty()) file = FindFontFile(false);
    if (FT_Init_FreeType(&library_) == 0 && FT_New_Face(library_, file.c_str(), 0, &face_) == 0) return;
    // A constructor that throws gets no destructor call, so the library is released here.
    FT_Done_FreeType(library_);
    throw std::runtime_error("the font LXGW WenKai is not installed");
  }
  ~Face() { FT_Done_FreeType(library_); }

  // The bold file is opened only when bold is first asked for. If opening throws, the static stays
  // unset and the next call tries again.
  static Face& Of(bool bold) {
    static Face regular(false);
    if (!bold) return regular;
    static Face heavy(true);
    return heavy;
  }

  struct Metrics {
    FT_UInt index = 0;  ///< 0 is the font's sign for a missing character.
    float advance = 0;
  };

  const Metrics& MetricsOf(char32_t character) {
    const auto [at, added] = metrics_.try_emplace(character);
    if (added) {
      at->second.index = FT_Get_Char_Index(face_, character);
      if (FT_Load_Glyph(face_, at->second.index, FT_LOAD_NO_SCALE) == 0) {
        // Unscaled advances are in font units: 500 of 1000 units per em give 0.5. A glyph that
        // fails to load keeps 0.
        at->second.advance = static_cast<float>(face_->glyph->advance.x) / face_->units_per_EM;
      }
    }
    return at->second;
  }

  GlyphShape Rasterize(char32_t character, float pixelSize, float outline) {
    // This must precede the load below, since MetricsOf may load into the same glyph slot.
    const FT_UInt index = MetricsOf(character).index;
    FT_Glyph glyph = nullptr;
    // Hinting would bend the brush strokes.
    if (FT_Set_Char_Size(face_, 0, std::lround(pixelSize * kSubpixels), 72, 72) ||
        FT_Load_Glyph(face_, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) || FT_Get_Glyph(face_->glyph, &glyph)) {
      // At 72 dots per inch a point is a pixel. Any failure gives an empty shape, with no glyph to
      // free.
      return {};
    }
    // The stroker works on outlines, so growing has to come before rendering.
    if (outline > 0) Grow(glyph, outline);
    GlyphShape shape;
    // On success the bitmap replaces the outline glyph and frees it, so one release below serves
    // both outcomes.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
      shape = ShapeOf(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return shape;
  }

 private:
  void Grow(FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library_, &stroker)) return;
    FT_Stroker_Set(stroker, std::lround(pixels * kSubpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Keeps the outer border alone, which gives a larger filled shape rather than a ring.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
  }

  static GlyphShape ShapeOf(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& bitmap = glyph.bitmap;
    GlyphShape shape{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), glyph.left, glyph.top};
    for (int y = 0; y < shape.height && shape.width > 0; ++y) {
      // Rows may be padded, so the pitch steps through the source while only width bytes are
      // copied.
      const uint8_t* row = bitmap.buffer + y * bitmap.pitch;
      shape.coverage.insert(shape.coverage.end(), row, row + shape.width);
    }
    return shape;
  }

  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
  std::unordered_map<char32_t, Metrics> metrics_;
};

}  // namespace

// Searches the folders on each call and opens no Face.
bool Font::IsInstalled() { return !FindFontFile(false).empty(); }
bool Font::Has(char32_t character) { return Face::Of(false).MetricsOf(character).index != 0; }
float Font::Advance(char32_t character, bool bold) { return Face::Of(bold).MetricsOf(character).advance; }

GlyphShape Font::Rasterize(char32_t character, bool bold, float pixelSize, float outline) {
  return Face::Of(bold).Rasterize(character, pixelSize, outline);
}

}  // namespace yx
