#pragma once

#include <memory>

#include "engine/render/draw_list.h"
#include "engine/render/software_renderer.h"
#include "engine/ui/canvas.h"

namespace yx {

/// Draws the graphics below its node into pictures of their own, in whole pixels of the screen, and shows those in
/// their place. While they only move together, as a dragged content does, the pictures move whole and nothing of them
/// is drawn again; where they change, only that part is. The content is cut into square tiles, each drawn when it
/// first comes near the window and let go of once it is far from it, so that no size of content or window asks for a
/// picture larger than a graphics card takes, or for more memory than a few windows' worth. It shows where its first
/// graphic stands in the order of drawing, and what lies below it is faded and brightened as one.
class FlatLayer : public CanvasElement {
 public:
  /// Of a tile, in pixels.
  static constexpr int kTileSide = 512;

  /// Begins a frame's drawing, when the first of its graphics comes. Null when the frame needs none of them: that of a
  /// resize, while the old tiles show all that the window has of the layer.
  DrawList* Begin();
  /// Brings the tiles in the window up to what was drawn since `Begin`, and at most one near it. After a resize the
  /// old ones show, scaled, until those in the window are drawn: none in the frame of the resize but where the old
  /// ones leave a gap, and a few in each frame after.
  void Render();
  /// Adds the tiles in the window where the graphics stand now, over the nearest whole pixel.
  void Show(DrawList& list) const;

 private:
  using Box = SoftwareRenderer::Box;

  bool Place(Placement& placement) override;
  /// Cuts the picture anew after a resize, and keeps the tiles that stand in meanwhile.
  void Resize();
  /// The pixels of the picture that the window shows, and those near enough to be drawn ahead.
  Box InView(int margin) const;
  /// Whether the tiles of the size before a resize, scaled, show all of that box of the picture.
  bool OldTilesShow(const Box& box) const;
  /// Of a picture of that size cut into that many columns.
  static Box TileBox(size_t tile, int columns, int width, int height);

  /// Shared with the tiles, which draw themselves from it again when their pixels were let go of.
  std::shared_ptr<DrawList> list_ = std::make_shared<DrawList>();
  /// By rows, each null until it is drawn; of a picture of the size given.
  std::vector<std::shared_ptr<Texture>> tiles_;
  int columns_ = 0, tiledWidth_ = 0, tiledHeight_ = 0;
  /// Those of the size before a resize, until the window's are drawn at the new one.
  std::vector<std::shared_ptr<Texture>> oldTiles_;
  int oldColumns_ = 0, oldWidth_ = 0, oldHeight_ = 0;
  bool resized_ = false;     ///< In this frame.
  bool standingIn_ = false;  ///< The old tiles alone show in this frame, and no graphic was drawn for it.
  SoftwareRenderer renderer_;
  // Set as the graphics are placed.
  Vector2 origin_;  ///< On the screen, of the picture's bottom left.
  int width_ = 0, height_ = 0;
  Rect clip_;  ///< Of the screen, from above the layer.
  float alpha_ = 1, brightness_ = 1;
};

}  // namespace yx
