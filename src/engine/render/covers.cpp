/*
 * Finds what opaque shapes in front make needless to draw. Shapes are stored back to front, so
 * `Cover` and `Hide` walk them from the last, testing each against the covers gathered so far
 * before its own box joins them. `Cover` judges the whole viewport and leaves the `opaque` marks
 * that `Hide` then reads for one region.
 */
#include "engine/render/covers.h"

namespace yx {
namespace {

/// The opaque shapes in front against which each shape is tested: the largest ones.
constexpr size_t kMostCovers = 8;
/// An opaque shape in front that hides at least this share of a region has its box drawn apart from the rest.
constexpr int64_t kSharePerCover = 4;

// Either edge may come first, so a quarter turn still counts; the comparison is exact, so a slight
// tilt does not.
bool IsUprightRectangle(std::span<const Vertex> q) {
  const auto p = [&q](size_t i) { return q[i].position; };
  return (p(0).y == p(1).y && p(1).x == p(2).x && p(2).y == p(3).y && p(3).x == p(0).x) ||
         (p(0).x == p(1).x && p(1).y == p(2).y && p(2).x == p(3).x && p(3).y == p(0).y);
}

}  // namespace

bool Covers::Hide(const PixelBox& box) const {
  return std::ranges::any_of(covers_, [&](const PixelBox& cover) { return Shrunk(cover).Holds(box); });
}

PixelBox Covers::Large() const {
  PixelBox largest;
  for (const PixelBox& whole : covers_) {
    const PixelBox cover = Shrunk(whole);
    // In a region of 100 by 100, a cover of 50 by 50 just passes: 2500 * 4 = 10000.
    if (cover != region_ && cover.Area() * kSharePerCover >= region_.Area() && cover.Area() > largest.Area()) {
      largest = cover;
    }
  }
  return largest;
}

void Covers::Add(const PixelBox& box) {
  PixelBox cover = box;
  for (auto other = covers_.begin(); other != covers_.end();) {
    const bool besideIt = other->top == cover.top && other->bottom == cover.bottom &&
                          (other->right == cover.left || other->left == cover.right);
    const bool aboveOrBelow = other->left == cover.left && other->right == cover.right &&
                              (other->bottom == cover.top || other->top == cover.bottom);
    if (!besideIt && !aboveOrBelow) {
      ++other;
      continue;
    }
    cover = cover.Joined(*other);
    covers_.erase(other);
    // The grown cover may now meet one that was passed over before, so the search starts again.
    other = covers_.begin();
  }
  if (Shrunk(cover).IsEmpty()) return;
  if (covers_.size() < kMostCovers) {
    // Kept unshrunk, since shrunk neighbours would no longer meet edge to edge.
    covers_.push_back(cover);
    return;
  }
  const auto smallest = std::ranges::min_element(covers_, {}, &PixelBox::Area);
  if (smallest->Area() < cover.Area()) *smallest = cover;
}

// In a region from 0 to 100, a box from 0 to 50 becomes 0 to 49.
PixelBox Covers::Shrunk(const PixelBox& box) const {
  return {box.left == region_.left ? box.left : box.left + 1, box.top == region_.top ? box.top : box.top + 1,
          box.right == region_.right ? box.right : box.right - 1,
          box.bottom == region_.bottom ? box.bottom : box.bottom - 1};
}

bool MayHide(std::span<const Vertex> quad) {
  return IsUprightRectangle(quad) && std::ranges::all_of(quad, [](const Vertex& v) { return v.color.a == 255; });
}

void Cover(Outline& outline, const std::function<bool(const Shape&)>& hides) {
  Covers covers(outline.viewport);
  for (size_t i = outline.shapes.size(); i-- > 0;) {
    Shape& shape = outline.shapes[i];
    shape.covered = covers.Hide(shape.box);
    shape.opaque = !shape.covered && hides(shape);
    if (shape.opaque) covers.Add(shape.box);
  }
}

Hidden Hide(std::span<Shape> shapes, const PixelBox& region) {
  Covers covers(region);
  for (size_t i = shapes.size(); i-- > 0;) {
    Shape& shape = shapes[i];
    // Clipped first, so that a box reaching past the region ends on its edge, where `Shrunk` takes
    // nothing off.
    const PixelBox box = shape.box.Within(region);
    shape.hidden = box.IsEmpty() || covers.Hide(box);
    if (!shape.hidden && shape.opaque) covers.Add(box);
  }
  return {covers.Hide(region), covers.Large()};
}

// The upper and lower strips take the full width and the side ones only the box's height, so none
// overlap.
std::array<PixelBox, 4> StripsAround(const PixelBox& region, const PixelBox& box) {
  return {PixelBox{region.left, region.top, region.right, box.top},
          PixelBox{region.left, box.bottom, region.right, region.bottom},
          PixelBox{region.left, box.top, box.left, box.bottom}, PixelBox{box.right, box.top, region.right, box.bottom}};
}

}  // namespace yx
