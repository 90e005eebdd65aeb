#pragma once

#include <memory>

#include "engine/render/draw_list.h"
#include "engine/render/software_renderer.h"
#include "engine/ui/canvas.h"

namespace yx {

/// Draws the graphics below its node into a picture of their own, in whole pixels of the screen, and shows that in
/// their place. While they only move together, as a dragged content does, the picture moves whole and nothing of it
/// is drawn again; where they change, only that part of the picture is. It shows where its first graphic stands in
/// the order of drawing, and what lies below it is faded and brightened as one.
class FlatLayer : public CanvasElement {
 public:
  /// Begins a frame's drawing, when the first of its graphics comes.
  DrawList& Begin();
  /// Brings the picture up to what was drawn since `Begin`.
  void Render();
  /// Adds the picture where the graphics stand now, over the nearest whole pixel.
  void Show(DrawList& list) const;

 private:
  bool Place(Placement& placement) const override;

  DrawList list_;
  std::shared_ptr<Texture> picture_;
  SoftwareRenderer renderer_;
  // Set as the graphics are placed.
  mutable Vector2 origin_;  ///< On the screen, of the picture's bottom left.
  mutable int width_ = 0, height_ = 0;
  mutable Rect clip_;  ///< Of the screen, from above the layer.
  mutable float alpha_ = 1, brightness_ = 1;
};

}  // namespace yx
