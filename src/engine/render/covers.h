#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "engine/render/outline.h"

namespace yx {

/// The largest opaque boxes in front of the shapes walked so far, from the front, against which each shape behind them
/// is tested: what one of them holds need not be drawn.
class Covers {
 public:
  /// Covers of that region of the target.
  explicit Covers(const PixelBox& region) : region_(region) {}

  /// Whether one cover holds the box, but for the room that it keeps at its edges inside the region.
  bool Hide(const PixelBox& box) const;
  /// The largest cover that holds at least a quarter of the region but not all of it: behind it, nothing need be
  /// drawn. Empty when there is none.
  PixelBox Large() const;
  /// Covers that meet along a whole edge, as the tiles of a picture do, become one. Of more than eight, the largest
  /// are kept.
  void Add(const PixelBox& box);

 private:
  /// Its edges inside the region keep a pixel's room, for rasterisers that round them the other way.
  PixelBox Shrunk(const PixelBox& box) const;

  std::vector<PixelBox> covers_;
  PixelBox region_;
};

/// Whether a quad with these corners hides what lies behind it where its picture is opaque: it stands upright, and no
/// corner's colour lets what is behind it through.
bool MayHide(std::span<const Vertex> quad);

/// Marks the shapes that are covered in the whole viewport, and, of the others, those that hide what lies behind
/// them: the ones of which `hides` says so. It is asked of no covered shape.
void Cover(Outline& outline, const std::function<bool(const Shape&)>& hides);

/// What `Hide` found of a region.
struct Hidden {
  /// The region's backdrop is hidden too.
  bool backdrop = false;
  /// The box of the largest opaque shape that hides much of the region but not all of it, if there is one.
  PixelBox large;
};
/// Marks the shapes that lie outside the region, or that an opaque shape in front hides within it. Only those that
/// `Cover` found opaque hide others.
Hidden Hide(std::span<Shape> shapes, const PixelBox& region);

/// What is left of the region around a box within it, in four strips: above, below, to the left and to the right.
std::array<PixelBox, 4> StripsAround(const PixelBox& region, const PixelBox& box);

}  // namespace yx
