#pragma once

#include <vector>

#include "engine/ui/graphic.h"

namespace yx {

/// Draws plain-coloured shapes that code gives it, in its node's space and tinted by `color`.
class MeshGraphic : public Graphic {
 public:
  void Clear() { vertices_.clear(); }
  void AddTriangle(Vector2 a, Vector2 b, Vector2 c, Color tint = {});
  void AddLine(Vector2 from, Vector2 to, float width, Color tint = {});

  void Bind(TemplateBinder& binder) override;
  void Draw(Painter& painter) override;

 private:
  std::vector<Vertex> vertices_;
};

}  // namespace yx
