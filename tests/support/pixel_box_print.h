#pragma once

#include <ostream>

#include "engine/render/outline.h"

namespace yx {

/// So that a failing test shows a box by its edges.
inline void PrintTo(const PixelBox& box, std::ostream* out) {
  *out << "{" << box.left << ", " << box.top << ", " << box.right << ", " << box.bottom << "}";
}

}  // namespace yx
