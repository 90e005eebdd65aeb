#pragma once

#include <vector>

#include "engine/render/outline.h"

namespace yx {

/// Gathers the boxes that a frame draws again into few: boxes that lie close together become one, and when there are
/// more than a target should draw apart, the two whose joined box grows least.
class ChangedRegions {
 public:
  /// At most this many boxes.
  static constexpr size_t kMost = 6;
  /// Two boxes become one when that adds at most these many pixels to what they hold apart.
  static constexpr int64_t kJoinedPixels = 48 * 48;

  void Add(PixelBox box);
  const std::vector<PixelBox>& Boxes() const { return boxes_; }

 private:
  std::vector<PixelBox> boxes_;
};

/// Compares a frame's outline with the last one's, for a target that keeps its picture: which of its boxes differ.
/// Shapes are compared by their corners, pictures and clips, and a picture changed in place by the part that changed.
class FrameComparison {
 public:
  /// The boxes in which `now` differs from `before`, both outlined in the same viewport, with the shapes that are
  /// covered in all of it marked. A shape that changed is drawn again with a pixel's room around it.
  static std::vector<PixelBox> Changed(const Outline& before, const Outline& now);

 private:
  FrameComparison(const Outline& before, const Outline& now) : before_(before), now_(now) {}

  /// Whether the shape looks as the last one did. Where it differs only by an edit of part of its picture, and shows
  /// that part in a box of its own, `part` is given that box.
  bool SameShape(const Shape& shape, const Shape& last, PixelBox* part = nullptr);
  /// Of the shapes from `from` on in both lists, up to `end` now and `endBefore` in the last, marks those that both
  /// hold in the same order, where shapes came or went.
  void Align(size_t from, size_t end, size_t endBefore, std::vector<bool>& keptNow, std::vector<bool>& keptBefore);
  std::vector<PixelBox> Changed();

  const Outline &before_, &now_;
  /// What changed of a picture since a version, as far as this comparison has asked.
  struct Edited {
    const Texture* texture;
    uint32_t since;
    Rect pixels;
  };
  std::vector<Edited> edited_;
};

}  // namespace yx
