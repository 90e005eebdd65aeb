#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace yx {

/// Whole pixels of a target, from its top left; `right` and `bottom` lie outside.
struct PixelBox {
  int left = 0, top = 0, right = 0, bottom = 0;

  bool IsEmpty() const { return right <= left || bottom <= top; }
  bool operator==(const PixelBox&) const = default;
  int64_t Area() const { return IsEmpty() ? 0 : int64_t{right - left} * (bottom - top); }
  PixelBox Within(const PixelBox& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }
  PixelBox Joined(const PixelBox& other) const;
  bool Holds(const PixelBox& other) const {
    return other.IsEmpty() ||
           (left <= other.left && top <= other.top && right >= other.right && bottom >= other.bottom);
  }
};

/// The pixels of `within` whose centres lie between two corners.
PixelBox Covered(Vector2 min, Vector2 max, const PixelBox& within);

/// A coordinate of a corner on a target, moved off a pixel's centre where targets would round it apart.
float OffCentre(float coordinate);

/// How many times to halve a picture that is drawn with this many of its pixels to one of the target's.
int LevelFor(const Texture& texture, float texelsPerPixel);

/// One quad or triangle of a frame, with the pixels that it may touch.
struct Shape {
  size_t batch = 0, first = 0;
  PixelBox box;
  /// How many times its picture is halved where it is drawn.
  int level = 0;
  /// Lies outside the region being drawn, or an opaque shape in front hides it there.
  bool hidden = false;
  /// Hidden in the whole viewport by an opaque shape in front, so that a change of it shows nowhere.
  bool covered = false;
  /// Hides what lies behind it, where it is not covered.
  bool opaque = false;
};

/// A draw list as it lands on a target: its corners in the target's pixels, y down and alpha multiplied into the
/// colours, and its shapes, back to front, each with the box of pixels that it may touch.
struct Outline {
  /// What the shapes of one batch share.
  struct Batch {
    std::shared_ptr<Texture> texture;
    bool quads = true;
    PixelBox clip;
    /// Of the picture, as it was when the frame had been drawn.
    uint32_t version = 0;
  };

  /// Of the target, where the list is drawn.
  PixelBox viewport;
  std::vector<Batch> batches;
  std::vector<Vertex> vertices;
  std::vector<Shape> shapes;

  /// Outlines the list in that part of the target, in place of what this held.
  void Trace(const DrawList& list, const PixelBox& viewport);
  /// Notes the version of each batch's picture, as the frame leaves it.
  void NoteVersions();
  size_t CornersOf(const Shape& shape) const { return batches[shape.batch].quads ? 4 : 3; }
  std::span<const Vertex> Corners(const Shape& shape) const {
    return std::span(vertices).subspan(shape.first, CornersOf(shape));
  }
};

}  // namespace yx
