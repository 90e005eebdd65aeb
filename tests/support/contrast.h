#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/color.h"

namespace yx {

/// Relative luminance, as a contrast ratio counts it: 0 for black, 1 for white.
inline double Luminance(Color32 color) {
  const auto linear = [](int c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
}

/// The contrast ratio of two colours, from 1 to 21, whichever is the lighter.
inline double Contrast(Color32 a, Color32 b) {
  const double one = Luminance(a), other = Luminance(b);
  return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

}  // namespace yx
