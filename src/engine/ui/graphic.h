#pragma once

#include <memory>
#include <span>

#include "engine/core/color.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"

namespace yx {

/// Draws in one graphic's own space, applying its placement, its colour and its groups' alpha.
class Painter {
 public:
  Painter(DrawList& list, const Placement& placement, Color tint);

  /// A painter for a part that lies at `local` in this one's space and is tinted further.
  Painter Nested(const Transform2D& local, Color tint = {}) const;
  /// The same placement and alpha without the tint's hue, for what brings its own colours.
  Painter Untinted() const;

  /// `uv` runs from the picture's top left. A null texture gives plain colour.
  void DrawRect(const std::shared_ptr<Texture>& texture, const Rect& rect, const Rect& uv = {0, 0, 1, 1},
                Color color = {});
  void DrawQuad(const std::shared_ptr<Texture>& texture, Quad quad);
  /// Three vertices a triangle.
  void DrawTriangles(const std::shared_ptr<Texture>& texture, std::span<const Vertex> vertices);

  const Transform2D& ToScreen() const { return toScreen_; }
  Color Tint() const { return {tint_.r / 255.f, tint_.g / 255.f, tint_.b / 255.f, tint_.a / 255.f}; }
  /// Whether any of a local rectangle can be seen.
  bool IsVisible(const Rect& rect) const { return !toScreen_.Bounds(rect).Intersection(clip_).IsEmpty(); }

 private:
  void Place(Vertex& vertex) const;

  DrawList* list_;
  Transform2D toScreen_;
  Rect clip_;
  Color32 tint_;
};

/// A component that draws on a canvas, and may take taps.
class Graphic : public CanvasElement {
 public:
  Color color;
  /// Whether it stops a tap, which then goes to the nearest handler on its node or above.
  bool raycastTarget = false;
  /// How far outside its rectangle a tap still counts.
  float raycastPadding = 0;

  virtual void Draw(Painter& painter) {}
  bool IsHit(const Placement& placement, Vector2 pixel) const;

 private:
  Graphic* AsGraphic() final { return this; }
};

}  // namespace yx
