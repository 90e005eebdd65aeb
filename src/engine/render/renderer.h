#pragma once

#include <span>

#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"

namespace yx {

/// What shows where nothing is drawn: the theme's night.
inline constexpr Color32 kBackdrop{0x22, 0x36, 0x3a, 255};

/// Walks a draw list and decides all that does not depend on who fills the pixels, so that a screenshot and the window
/// show the same picture.
class Renderer {
 public:
  virtual ~Renderer() = default;

  /// How many times to halve a picture that is drawn with this many of its pixels to one of the target's.
  static int LevelFor(const Texture& texture, float texelsPerPixel);

 protected:
  /// Whole pixels, from the top left; `right` and `bottom` lie outside.
  struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;

    bool IsEmpty() const { return right <= left || bottom <= top; }
  };

  /// Shapes that share their picture and their clip. Positions run y down, and alpha is multiplied into the colours.
  struct Run {
    const std::shared_ptr<Texture>& texture;
    int level;
    Box clip;
    bool quads;
    std::span<const Vertex> vertices;
  };

  /// Draws the list into that part of the target.
  void Walk(const DrawList& list, const Box& viewport);
  /// The pixels of `within` whose centres lie between two corners.
  static Box Covered(Vector2 min, Vector2 max, const Box& within);

 private:
  virtual void Fill(const Run& run) = 0;

  std::vector<Vertex> vertices_;
};

}  // namespace yx
