#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace yx {

class Texture;

struct Vertex {
  Vector2 position;  ///< In a draw list: screen pixels, y up.
  Vector2 uv;        ///< From 0 to 1, with (0, 0) at the picture's top left.
  Color32 color;

  bool operator==(const Vertex&) const = default;
};

/// Top-left, top-right, bottom-right, bottom-left.
using Quad = std::array<Vertex, 4>;

/// One frame's picture, back to front. A frame whose list equals the last one is not drawn.
struct DrawList {
  struct Batch {
    std::shared_ptr<Texture> texture;  ///< Null for plain colour.
    Rect clip;
    bool quads = true;  ///< Four vertices a quad, or else three a triangle.
    size_t first = 0, count = 0;
    /// Of the picture, as it was when the batch began: one changed in place changes the list.
    uint32_t version = 0;

    bool operator==(const Batch&) const = default;
  };

  std::vector<Vertex> vertices;
  std::vector<Batch> batches;

  void Add(const std::shared_ptr<Texture>& texture, const Rect& clip, bool quads, std::span<const Vertex> added);
  void Clear();
  bool operator==(const DrawList&) const = default;
};

}  // namespace yx
