#include "engine/render/renderer.h"

#include "engine/assets/texture.h"

namespace yx {
namespace {

/// Smoothing between four texels starts to skip detail when a picture shrinks further than this.
constexpr float kMostTexelsPerPixel = 2.3f;
constexpr int kDeepestLevel = 5;

/// How many times to halve the picture for the shape that begins with these three vertices.
int LevelForShape(const Texture* texture, const Vertex* corners) {
  if (!texture) return 0;
  const Vector2 size{static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
  const auto density = [&](const Vertex& a, const Vertex& b) {
    return ((a.uv - b.uv) * size).Length() / std::max((a.position - b.position).Length(), 1e-3f);
  };
  // The less crowded direction decides, or a squeezed slice would blur beside its neighbours.
  return Renderer::LevelFor(*texture, std::min(density(corners[0], corners[1]), density(corners[1], corners[2])));
}

int FirstCentreFrom(float edge, int low, int high) {
  const float pixel = std::ceil(edge - 0.5f);
  return pixel >= static_cast<float>(high) ? high : pixel > static_cast<float>(low) ? static_cast<int>(pixel) : low;
}

}  // namespace

int Renderer::LevelFor(const Texture& texture, float texelsPerPixel) {
  if (!texture.mipmapped || !texture.smooth) return 0;
  int level = 0;
  for (; texelsPerPixel > kMostTexelsPerPixel && level < kDeepestLevel; texelsPerPixel /= 2) ++level;
  return level;
}

Renderer::Box Renderer::Covered(Vector2 min, Vector2 max, const Box& within) {
  return {FirstCentreFrom(min.x, within.left, within.right), FirstCentreFrom(min.y, within.top, within.bottom),
          FirstCentreFrom(max.x, within.left, within.right), FirstCentreFrom(max.y, within.top, within.bottom)};
}

void Renderer::Walk(const DrawList& list, const Box& viewport) {
  const auto onTarget = [&viewport](Vector2 p) {
    return Vector2{static_cast<float>(viewport.left) + p.x, static_cast<float>(viewport.bottom) - p.y};
  };
  vertices_ = list.vertices;
  for (Vertex& vertex : vertices_) {
    // SDL refuses a whole run for one coordinate that rounding has pushed off its picture.
    const Vector2 uv{std::clamp(vertex.uv.x, 0.f, 1.f), std::clamp(vertex.uv.y, 0.f, 1.f)};
    vertex = {onTarget(vertex.position), uv, Premultiplied(vertex.color)};
  }

  for (const DrawList::Batch& batch : list.batches) {
    const Vector2 topLeft = onTarget({batch.clip.x, batch.clip.Max().y});
    const Box clip = Covered(topLeft, onTarget({batch.clip.Max().x, batch.clip.y}), viewport);
    if (clip.IsEmpty()) continue;
    const size_t corners = batch.quads ? 4 : 3;
    for (auto rest = std::span(vertices_).subspan(batch.first, batch.count); rest.size() >= corners;) {
      const int level = LevelForShape(batch.texture.get(), rest.data());
      size_t count = corners;
      while (count + corners <= rest.size() && LevelForShape(batch.texture.get(), &rest[count]) == level)
        count += corners;
      Fill({batch.texture, level, clip, batch.quads, rest.first(count)});
      rest = rest.subspan(count);
    }
  }
}

}  // namespace yx
