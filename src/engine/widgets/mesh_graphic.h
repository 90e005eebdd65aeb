#pragma once

#include <span>
#include <vector>

#include "engine/ui/graphic.h"

namespace yx {

/// Draws plain-coloured shapes that code gives it, in its node's space and tinted by `color`.
class MeshGraphic : public Graphic {
 public:
  void Clear() { vertices_.clear(); }
  void AddTriangle(Vector2 a, Vector2 b, Vector2 c, Color tint = {});
  /// Fills an outline that can be seen whole from `center`.
  void AddFan(Vector2 center, std::span<const Vector2> outline, Color tint = {});
  void AddLine(Vector2 from, Vector2 to, float width, Color tint = {});
  /// Three a triangle.
  const std::vector<Vertex>& Vertices() const { return vertices_; }

  void Bind(TemplateBinder& binder) override;
  void Draw(Painter& painter) override;

 private:
  std::vector<Vertex> vertices_;
};

}  // namespace yx
