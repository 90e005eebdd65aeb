#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace yx {

/// A colour in bytes, as it is drawn.
struct Color32 {
  uint8_t r = 255, g = 255, b = 255, a = 255;

  bool operator==(const Color32&) const = default;
};

/// A colour with channels from 0 to 1, opaque white by default.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  /// From 0xRRGGBB.
  static constexpr Color Rgb(uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }
  /// Reads "#" with 3, 4, 6 or 8 hexadecimal digits, a common colour's name, or a name of the theme's palette
  /// (paper, card, ink, night, jade, cinnabar, gold).
  static std::optional<Color> Parse(std::string_view text);

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Color32 ToBytes() const;
  bool operator==(const Color&) const = default;

  Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
};

}  // namespace yx
