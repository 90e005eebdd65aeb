#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"

namespace yx {

/// Where a picture shows anything: of each row of its pixels, the columns between which some are not clear. A shape
/// that shows the picture need only be filled there, as the bands that follow its outline.
class Silhouette {
 public:
  /// Of the picture of that full size, from its pixels at any of its levels.
  Silhouette(const Bitmap& pixels, int fullWidth);

  /// Appends to `out` quads that fill all of `quad` where its picture shows anything, drawn `level` times halved, and
  /// returns true; or returns false, appending nothing, when that would leave out too little to be worth it. The quad
  /// is a parallelogram of one colour, its corners in the order of a draw list, whose picture stands upright in it.
  /// Neighbouring bands share their corners, so that no pixel between them is filled twice or left out.
  bool Trim(std::span<const Vertex> quad, int level, std::vector<Vertex>& out) const;

  /// The columns of one row, from the first that is not clear to one past the last; empty when all are clear.
  struct Span {
    int16_t first = 0, end = 0;
  };

 private:
  /// The columns that a row needs filled, where smoothing reaches texels that are not clear; empty when none.
  struct Reach {
    float first = 0, end = 0;
    bool IsEmpty() const { return end <= first; }
  };
  /// Of each row, for smoothing that reaches that many texels.
  const std::vector<Reach>& ReachOf(int margin) const;

  int width_, height_;
  /// Of the full-size picture's texels in one of these.
  float shrunk_;
  std::vector<Span> rows_;
  mutable std::vector<std::pair<int, std::vector<Reach>>> reaches_;
};

}  // namespace yx
