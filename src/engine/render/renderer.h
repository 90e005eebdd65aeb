#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>

#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"
#include "engine/render/silhouette.h"

namespace yx {

/// What shows where nothing is drawn: the theme's night.
inline constexpr Color32 kBackdrop{0x22, 0x36, 0x3a, 255};

/// Walks a draw list and decides all that does not depend on who fills the pixels, so that a screenshot and the window
/// show the same picture. A target that keeps its picture between frames has only the part redrawn that differs from
/// the last list, and no shape is drawn that an opaque one in front of it hides.
class Renderer {
 public:
  virtual ~Renderer() = default;

  /// How many times to halve a picture that is drawn with this many of its pixels to one of the target's.
  static int LevelFor(const Texture& texture, float texelsPerPixel);

  /// What has been drawn since the renderer was made.
  struct Tally {
    int64_t frames = 0;
    /// The pixels filled, each time that one was drawn: by shapes, by clearing, and by copying to the window.
    double pixels = 0;
    /// Those of the targets' full size, one for each frame shown.
    double framePixels = 0;
  };
  const Tally& Drawn() const { return tally_; }

  /// Off draws every shape, hidden or not, and all the target each time: the picture is the same, only dearer.
  bool sparing = true;
  /// Off fills a shape whole where its picture is clear, which changes nothing that the game's own rasteriser draws.
  bool trimming = true;

 protected:
  /// Whole pixels, from the top left; `right` and `bottom` lie outside.
  struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;

    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool operator==(const Box&) const = default;
    int64_t Area() const { return IsEmpty() ? 0 : int64_t{right - left} * (bottom - top); }
    Box Within(const Box& other) const {
      return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
              std::min(bottom, other.bottom)};
    }
    Box Joined(const Box& other) const;
    bool Holds(const Box& other) const {
      return other.IsEmpty() ||
             (left <= other.left && top <= other.top && right >= other.right && bottom >= other.bottom);
    }
  };

  /// Shapes that share their picture and their clip. Positions run y down, and alpha is multiplied into the colours.
  struct Run {
    const std::shared_ptr<Texture>& texture;
    int level;
    Box clip;
    bool quads;
    /// Every shape hides what lies behind it, so that it may be drawn without blending.
    bool opaque;
    std::span<const Vertex> vertices;
    /// Where the shapes' pictures show anything, as quads that lie within them: those of the first shape up to the
    /// first end, and so on. A pixel of a shape outside them would be filled with clear texels alone. Empty when the
    /// shapes are filled whole.
    std::span<const Vertex> bands;
    std::span<const size_t> bandEnds;
  };

  /// Draws the list into that part of the target. When `kept` is true the target still holds the last list that was
  /// drawn into it there, and only the boxes that differ are drawn again. Returns the box around them, empty when
  /// nothing differs.
  Box Walk(const DrawList& list, const Box& viewport, bool kept);
  /// Walks in three steps, for a target that draws the boxes elsewhere. Begins a frame, and gives the boxes to draw
  /// again: those that differ from the last list's, or the whole viewport.
  std::vector<Box> Begin(const DrawList& list, const Box& viewport, bool kept);
  /// Draws all that lies in `region` anew, between `Begin` and `End`; the same region may be drawn more than once.
  void Draw(const DrawList& list, const Box& region);
  /// Keeps the list to compare the next one with.
  void End(const DrawList& list);
  /// The pixels of `within` whose centres lie between two corners.
  static Box Covered(Vector2 min, Vector2 max, const Box& within);
  /// Takes back the frame that `Begin` counted, when the target showed nothing new.
  void CountUnshown() {
    --tally_.frames;
    tally_.framePixels -= static_cast<double>(viewport_.Area());
  }
  /// Counts pixels that a subclass fills on its own, such as a copy of its picture.
  void CountFilled(int64_t pixels) { tally_.pixels += static_cast<double>(pixels); }
  /// Counts what another renderer drew for this one.
  void CountDrawn(const Tally& before, const Tally& after) {
    tally_.frames += after.frames - before.frames;
    tally_.pixels += after.pixels - before.pixels;
    tally_.framePixels += after.framePixels - before.framePixels;
  }
  /// Notes whether a picture is opaque while its pixels are at hand, so that it may hide what lies behind it.
  void LearnOpacity(const std::shared_ptr<Texture>& texture, const Bitmap& pixels);
  /// Whether the picture is opaque, if that has been learnt since it last changed.
  std::optional<bool> KnownOpaque(const std::shared_ptr<Texture>& texture) const;

 private:
  class Covers;

  /// One quad or triangle, with the pixels that it may touch.
  struct Shape {
    size_t batch, first;
    Box box;
    bool hidden = false;
    /// Hidden in the whole viewport by an opaque shape in front, so that a change of it shows nowhere.
    bool covered = false;
    /// Hides what lies behind it, where it is not covered.
    bool opaque = false;
  };

  /// Fills `box` with the backdrop.
  virtual void Clear(const Box& box) = 0;
  virtual void Fill(const Run& run) = 0;
  virtual bool IsOpaque(const std::shared_ptr<Texture>& texture) { return KnownOpaque(texture).value_or(false); }
  /// Learns the opacity of a picture that is about to be filled at that level, from its pixels.
  virtual void Learn(const std::shared_ptr<Texture>& texture, int level) = 0;

  void Outline(const DrawList& list, const Box& viewport, std::vector<Vertex>& vertices, std::vector<Shape>& shapes,
               std::vector<Box>& clips) const;
  /// The boxes in which the shapes differ from the last frame's.
  std::vector<Box> Changed(const DrawList& list) const;
  /// Whether the shape looks as the last one did. Where it differs only by an edit of part of its picture, and shows
  /// that part in a box of its own, `part` is given that box.
  bool SameShape(const DrawList& list, const Shape& shape, const Shape& last, Box* part = nullptr) const;
  /// Of the shapes from `from` on in both lists, up to `end` now and `endBefore` in the last, marks those that both
  /// hold in the same order, where shapes came or went.
  void Align(const DrawList& list, size_t from, size_t end, size_t endBefore, std::vector<bool>& keptNow,
             std::vector<bool>& keptBefore) const;
  /// Marks the shapes that an opaque one in front hides, or that lie outside `region`. True when the region's
  /// backdrop is hidden too. `large` is given the box of the largest opaque shape that hides much of the region but
  /// not all of it, if there is one.
  bool Hide(const DrawList& list, const Box& region, Box* large = nullptr);
  /// Gives each quad of a run the bands that its picture shows anything in, when some of them are worth filling only
  /// there. False when all are filled whole.
  bool Trim(const DrawList::Batch& batch, std::span<const Vertex> run, int level, bool opaque);
  /// Draws the shapes that `Hide` left, in the region.
  void Paint(const DrawList& list, const Box& region, bool backdropHidden);
  bool Hides(const DrawList& list, const Shape& shape) const;
  /// Marks the shapes that are covered in the whole viewport.
  void Cover(const DrawList& list);

  std::vector<Vertex> vertices_;
  std::vector<Shape> shapes_;
  std::vector<Box> clips_;  ///< One for each batch.
  /// Of the run being filled, where each shape's picture shows anything.
  std::vector<Vertex> bands_;
  std::vector<size_t> bandEnds_;

  /// The last frame drawn, to compare with the next.
  DrawList last_;
  std::vector<uint32_t> lastVersions_;  ///< Of each batch's picture.
  /// What changed of a picture since a version, as far as this frame has asked.
  struct Edited {
    const Texture* texture;
    uint32_t since;
    Rect pixels;
  };
  mutable std::vector<Edited> edited_;
  std::vector<Vertex> lastVertices_;
  std::vector<Shape> lastShapes_;
  std::vector<Box> lastClips_;
  Box viewport_, lastViewport_;

  struct Opacity {
    uint32_t version;
    bool opaque;
    /// The size of the pixels learnt from, and whether each block of them is opaque, by rows.
    int width = 0, height = 0, columns = 0;
    std::vector<bool> opaqueBlocks;
    /// Where a picture that is not opaque shows anything.
    std::optional<Silhouette> silhouette;
  };
  /// Where the picture shows anything, learnt now if need be, before it is first filled.
  const Silhouette* SilhouetteOf(const std::shared_ptr<Texture>& texture, int level);
  /// Whether the part of the picture that a shape drawn with that many halvings shows is opaque, as far as learnt.
  bool KnownOpaqueWithin(const std::shared_ptr<Texture>& texture, std::span<const Vertex> corners, int level) const;
  std::map<std::weak_ptr<Texture>, Opacity, std::owner_less<>> opacity_;
  Tally tally_;
};

}  // namespace yx
