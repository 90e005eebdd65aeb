/*
 * Turns vertices from a graphic's own space into screen vertices in a `DrawList`. A painter folds
 * placement and tint into one transform and one byte colour when it is made, and `Place` applies
 * both to each vertex. Hit tests go the other way, from a pixel back into the node's space.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/node.h"

namespace yx {
namespace {

// Rounds to the nearest byte, and 255 leaves the other factor as it is: 200 and 100 give 20127 /
// 255 = 78.
uint8_t Modulate(uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); }

Color32 Modulate(Color32 a, Color32 b) {
  return {Modulate(a.r, b.r), Modulate(a.g, b.g), Modulate(a.b, b.b), Modulate(a.a, b.a)};
}

}  // namespace

Painter::Painter(DrawList& list, const Placement& placement, Color tint)
    : list_(&list),
      toScreen_(placement.toScreen),
      clip_(placement.clip),
      tint_((tint * placement.brightness).WithAlpha(tint.a * placement.alpha).ToBytes()) {}

Painter Painter::Nested(const Transform2D& local, Color tint) const {
  Painter nested = *this;
  nested.toScreen_ = toScreen_ * local;
  nested.tint_ = Modulate(tint_, tint.ToBytes());
  return nested;
}

Painter Painter::Untinted() const {
  Painter untinted = *this;
  untinted.tint_ = {.a = tint_.a};
  return untinted;
}

void Painter::DrawRect(const std::shared_ptr<Texture>& texture, const Rect& rect, const Rect& uv, Color color) {
  if (!IsVisible(rect)) return;
  const Vector2 min = rect.Min(), max = rect.Max(), from = uv.Min(), to = uv.Max();
  const Color32 bytes = color.ToBytes();
  // The picture's y runs down and the screen's runs up, so the upper corners take `from.y`.
  DrawQuad(texture, {{{{min.x, max.y}, from, bytes},
                      {max, {to.x, from.y}, bytes},
                      {{max.x, min.y}, to, bytes},
                      {min, {from.x, to.y}, bytes}}});
}

void Painter::DrawQuad(const std::shared_ptr<Texture>& texture, Quad quad) {
  for (Vertex& vertex : quad) Place(vertex);
  list_->Add(texture, clip_, true, quad);
}

void Painter::DrawTriangles(const std::shared_ptr<Texture>& texture, std::span<const Vertex> vertices) {
  // The list's own copies are placed once they are added, which spares a buffer but needs `Add` to
  // append them at the end.
  list_->Add(texture, clip_, false, vertices);
  for (Vertex& vertex : std::span(list_->vertices).last(vertices.size())) Place(vertex);
}

void Painter::Place(Vertex& vertex) const {
  vertex.position = toScreen_.Apply(vertex.position);
  vertex.color = Modulate(vertex.color, tint_);
}

bool Graphic::IsHit(const Placement& placement, Vector2 pixel) const {
  if (!raycastTarget || !placement.blocksTaps || !placement.clip.Contains(pixel)) return false;
  // A node scaled to nothing has no inverse to bring the pixel back with.
  if (placement.toScreen.Determinant() == 0) return false;
  const Rect rect = GetNode()->GetRect();
  const Vector2 padding{raycastPadding, raycastPadding};
  return Rect::Between(rect.Min() - padding, rect.Max() + padding).Contains(placement.toScreen.Inverse().Apply(pixel));
}

}  // namespace yx
