#pragma once

#include <bit>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace yx {

/// Changed copies of colours, in floats or in bytes, and their HTML form.
class ColorExtension {
 public:
  static constexpr Color kMagenta{1, 0, 1, 1};

  template <class C>
  static C SetRed(C self, decltype(C::r) r) {
    return {r, self.g, self.b, self.a};
  }
  template <class C>
  static C SetGreen(C self, decltype(C::g) g) {
    return {self.r, g, self.b, self.a};
  }
  template <class C>
  static C SetBlue(C self, decltype(C::b) b) {
    return {self.r, self.g, b, self.a};
  }
  template <class C>
  static C SetAlpha(C self, decltype(C::a) a) {
    return {self.r, self.g, self.b, a};
  }

  static Color HtmlStringToColor(std::string_view htmlString, Color defaultColor = kMagenta) {
    return Color::Parse(htmlString).value_or(defaultColor);
  }
  static Color ToColor(std::string_view self, Color defaultColor = kMagenta) {
    return HtmlStringToColor(self, defaultColor);
  }
  /// Upper-case digits without "#".
  static std::string ToHtmlStringRGB(Color self) { return ToHtmlStringRGBA(self).substr(0, 6); }
  static std::string ToHtmlStringRGBA(Color self);
};

/// Changed copies of vectors of any kind.
class VectorExtension {
 public:
  template <class V>
  static V SetX(V self, decltype(V::x) x) {
    self.x = x;
    return self;
  }
  template <class V>
  static V SetY(V self, decltype(V::y) y) {
    self.y = y;
    return self;
  }
  template <class V>
  static V SetZ(V self, decltype(V::z) z) {
    self.z = z;
    return self;
  }
  static bool IsWithin01(Vector2 self) { return self.x >= 0 && self.x <= 1 && self.y >= 0 && self.y <= 1; }
  static Vector2 Rotate(Vector2 self, float degreesCounterClockwise) {
    return Transform2D::From({}, degreesCounterClockwise, {1, 1}).Apply(self);
  }
};

/// For enumerations that are sets of flags.
class EnumExtension {
 public:
  template <class E>
  static int GetNumberOfSetFlags(E self) {
    return std::popcount(static_cast<uint32_t>(self));
  }
};

/// Draws from the launch's generator.
class RandomExtension {
 public:
  /// The indices below `length`. Only the first half is swapped about, so the order is not uniform.
  static std::vector<int> ShuffledArray(int length);
};

}  // namespace yx
