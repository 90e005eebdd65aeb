#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/color.h"

namespace yx {

/// Pixels in memory, the top row first, with alpha multiplied into the colours.
struct Bitmap {
  int width = 0, height = 0;
  std::vector<Color32> pixels;

  static Bitmap Filled(int width, int height, Color32 color);
  /// Safe on any thread once `PrepareDecoders` has run.
  static std::optional<Bitmap> LoadPng(const std::filesystem::path& file);
  /// Readies the image library on the calling thread, which its first use on two threads at once would race to do.
  static void PrepareDecoders();
  /// From the bytes of a PNG or JPEG file.
  static std::optional<Bitmap> Decode(std::string_view bytes);
  /// For an opaque picture. False when the file cannot be written.
  bool SavePng(const std::filesystem::path& file) const;

  Color32& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Color32& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  Bitmap Halved() const;
};

inline Color32 Premultiplied(Color32 color) {
  if (color.a == 255) return color;
  const auto scale = [alpha = color.a](uint8_t channel) { return static_cast<uint8_t>((channel * alpha + 127) / 255); };
  return {scale(color.r), scale(color.g), scale(color.b), color.a};
}

}  // namespace yx
