#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"
#include "engine/render/known_opacity.h"
#include "engine/render/outline.h"

namespace yx {

/// What shows where nothing is drawn: the theme's night.
inline constexpr Color32 kBackdrop{0x22, 0x36, 0x3a, 255};

/// Walks a draw list and decides all that does not depend on who fills the pixels, so that a screenshot and the window
/// show the same picture. A target that keeps its picture between frames has only the part redrawn that differs from
/// the last list, and no shape is drawn that an opaque one in front of it hides.
class Renderer {
 public:
  virtual ~Renderer() = default;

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
  using Box = PixelBox;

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
  /// Keeps the frame that `Begin` outlined from the list, to compare the next one with.
  void End(const DrawList& list);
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
  void LearnOpacity(const std::shared_ptr<Texture>& texture, const Bitmap& pixels) { opacity_.Learn(texture, pixels); }
  /// Whether the picture is opaque, if that has been learnt since it last changed.
  std::optional<bool> KnownOpaque(const std::shared_ptr<Texture>& texture) const { return opacity_.Opaque(texture); }

 private:
  /// Fills `box` with the backdrop.
  virtual void Clear(const Box& box) = 0;
  virtual void Fill(const Run& run) = 0;
  virtual bool IsOpaque(const std::shared_ptr<Texture>& texture) { return KnownOpaque(texture).value_or(false); }
  /// Learns the opacity of a picture that is about to be filled at that level, from its pixels.
  virtual void Learn(const std::shared_ptr<Texture>& texture, int level) = 0;

  /// Whether the shape hides what lies behind it: it stands upright, lets nothing through its colours, and shows an
  /// opaque part of its picture.
  bool Hides(const Shape& shape);
  /// Gives each quad of a run the bands that its picture shows anything in, when some of them are worth filling only
  /// there. False when all are filled whole.
  bool Trim(const std::shared_ptr<Texture>& texture, std::span<const Vertex> run, int level);
  /// Draws the shapes that `Hide` left, in the region.
  void Paint(const DrawList& list, const Box& region, bool backdropHidden);

  /// This frame's shapes, and the last frame's to compare them with.
  Outline outline_, last_;
  /// Of the frame begun.
  Box viewport_;
  KnownOpacity opacity_;
  /// Of the run being filled, where each shape's picture shows anything.
  std::vector<Vertex> bands_;
  std::vector<size_t> bandEnds_;
  Tally tally_;
};

}  // namespace yx
