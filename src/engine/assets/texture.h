#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>

#include "engine/core/geometry.h"
#include "engine/render/bitmap.h"

namespace yx {

/// A picture that can be drawn. One that comes from a file is decoded only when its pixels are first asked for.
class Texture {
 public:
  /// From colours whose alpha is not multiplied in, the top row first.
  Texture(int width, int height, std::vector<Color32> pixels);
  /// Whose pixels its maker can draw again, in colours whose alpha is multiplied in: they are drawn when first asked
  /// for, and may be let go of once the graphics card holds them, as a file's are.
  Texture(int width, int height, std::function<Bitmap()> remake);
  /// Reads only the header. Null when the file is not a PNG. Takes over a decoding that `DecodeAhead` began for it.
  static std::shared_ptr<Texture> FromPng(const std::filesystem::path& file);
  /// Begins decoding a file on another thread before anything has asked for it, even before there is an engine. The
  /// next `FromPng` of that file takes the pixels over; until then they are held here.
  static void DecodeAhead(const std::filesystem::path& file);

  int Width() const { return width_; }
  int Height() const { return height_; }
  /// When false, enlarging shows square pixels, as a QR code needs.
  bool smooth = true;
  /// When false, it is never drawn from a halved copy.
  bool mipmapped = true;

  /// The picture halved `level` times.
  const Bitmap& Level(int level);
  /// The full-size picture, to be changed.
  Bitmap& Edit();
  /// The same, to be changed only within that box of its pixels, so that what shows the rest need not be drawn again.
  Bitmap& Edit(const Rect& pixels);
  /// The full-size picture, to be drawn whole again, of which only that box will differ from what it showed. Pixels
  /// that were let go of are not made again for it.
  Bitmap& Redraw(const Rect& differing);
  /// Whether the pixels are in memory, not only on the graphics card or in their file.
  bool HoldsPixels() const { return !levels_.empty(); }
  /// Grows with every `Edit`.
  uint32_t Version() const { return version_; }
  /// The box of the full-size picture's pixels that may have changed since that version: all of it, once edits that
  /// old are forgotten.
  Rect EditedSince(uint32_t version) const;
  /// Lets go of the pixels of a picture that its file or its maker can give again, once the graphics card holds its
  /// own copy; the next `Level` decodes the file or has them drawn afresh. Other pixels made or changed in memory are
  /// kept. True when they were let go.
  bool ReleasePixels();
  /// Begins decoding its file on another thread, so that the first `Level` finds the pixels ready or nearly so. Does
  /// nothing when they are there or on their way, when they were let go of, or when the picture has no file. True
  /// when a decoding began.
  bool DecodeAhead();
  /// False while a decoding on another thread is under way, so that asking for a level now would wait for it.
  bool IsReady() const;

 private:
  Texture(int width, int height) : width_(width), height_(height) {}
  Bitmap Decode();

  int width_, height_;
  uint32_t version_ = 0;
  bool released_ = false;  ///< `ReleasePixels` has let go of them.
  std::filesystem::path file_;
  std::function<Bitmap()> remake_;
  std::deque<Bitmap> levels_;
  /// The latest edits of a part, with the version that each made; none older than one that changed it all.
  std::deque<std::pair<uint32_t, Rect>> edits_;
  std::future<std::optional<Bitmap>> ahead_;  ///< Decodes the file elsewhere. Never touches the log.
};

}  // namespace yx
