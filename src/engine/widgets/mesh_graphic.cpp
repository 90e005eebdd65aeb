/*
 * Collects triangles as loose vertices, three for each, and hands them to the painter in one call.
 * They stay from frame to frame until Clear.
 */
#include "engine/widgets/mesh_graphic.h"

#include "engine/templates/template_binder.h"

namespace yx {

void MeshGraphic::AddTriangle(Vector2 a, Vector2 b, Vector2 c, Color tint) {
  for (Vector2 corner : {a, b, c}) vertices_.push_back({.position = corner, .color = tint.ToBytes()});
}

void MeshGraphic::AddLine(Vector2 from, Vector2 to, float width, Color tint) {
  const Vector2 along = to - from;
  // A line without length has no direction, and the division below would be by zero.
  if (along == Vector2{}) return;
  // From (0, 0) to (10, 0) at width 4 this is (0, 2), half the width to each side.
  const Vector2 side = Vector2{-along.y, along.x} * (width / 2 / along.Length());
  AddTriangle(from + side, to + side, to - side, tint);
  AddTriangle(from + side, to - side, from - side, tint);
}

void MeshGraphic::Bind(TemplateBinder& binder) { BIND_FIELDS(binder, color); }

void MeshGraphic::Draw(Painter& painter) {
  if (!vertices_.empty()) painter.DrawTriangles(nullptr, vertices_);
}

}  // namespace yx
