#include "engine/render/outline.h"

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
  return LevelFor(*texture, std::min(density(corners[0], corners[1]), density(corners[1], corners[2])));
}

/// A graphics card snaps each corner to a 256th of a pixel, and settles a pixel whose centre lies exactly on an edge by
/// the way its target runs: a picture kept in memory and the window run up and down opposite ways. A corner that close
/// to a pixel's centre is moved just before it, where every target rounds it alike, and as the software rasteriser did.
constexpr float kNearCentre = 1.f / 128, kBeforeCentre = 1.f / 32;

int FirstCentreFrom(float edge, int low, int high) {
  const float pixel = std::ceil(edge - 0.5f);
  return pixel >= static_cast<float>(high) ? high : pixel > static_cast<float>(low) ? static_cast<int>(pixel) : low;
}

}  // namespace

float OffCentre(float coordinate) {
  const float centre = std::floor(coordinate) + 0.5f;
  return std::abs(coordinate - centre) < kNearCentre ? centre - kBeforeCentre : coordinate;
}

PixelBox PixelBox::Joined(const PixelBox& other) const {
  if (other.IsEmpty()) return *this;
  if (IsEmpty()) return other;
  return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
          std::max(bottom, other.bottom)};
}

PixelBox Covered(Vector2 min, Vector2 max, const PixelBox& within) {
  return {FirstCentreFrom(min.x, within.left, within.right), FirstCentreFrom(min.y, within.top, within.bottom),
          FirstCentreFrom(max.x, within.left, within.right), FirstCentreFrom(max.y, within.top, within.bottom)};
}

int LevelFor(const Texture& texture, float texelsPerPixel) {
  if (!texture.mipmapped || !texture.smooth) return 0;
  int level = 0;
  for (; texelsPerPixel > kMostTexelsPerPixel && level < kDeepestLevel; texelsPerPixel /= 2) ++level;
  return level;
}

void Outline::Trace(const DrawList& list, const PixelBox& target) {
  viewport = target;
  const auto onTarget = [&target](Vector2 p) {
    return Vector2{OffCentre(static_cast<float>(target.left) + p.x),
                   OffCentre(static_cast<float>(target.bottom) - p.y)};
  };
  vertices = list.vertices;
  for (Vertex& vertex : vertices) {
    // SDL refuses a whole run for one coordinate that rounding has pushed off its picture.
    const Vector2 uv{std::clamp(vertex.uv.x, 0.f, 1.f), std::clamp(vertex.uv.y, 0.f, 1.f)};
    vertex = {onTarget(vertex.position), uv, Premultiplied(vertex.color)};
  }
  batches.clear();
  shapes.clear();
  for (size_t index = 0; index < list.batches.size(); ++index) {
    const DrawList::Batch& batch = list.batches[index];
    const Vector2 topLeft = onTarget({batch.clip.x, batch.clip.Max().y});
    const PixelBox clip = Covered(topLeft, onTarget({batch.clip.Max().x, batch.clip.y}), target);
    batches.push_back({batch.texture, batch.quads, clip});
    const size_t corners = batch.quads ? 4 : 3;
    for (size_t first = batch.first; first + corners <= batch.first + batch.count; first += corners) {
      Vector2 min = vertices[first].position, max = min;
      for (size_t corner = first + 1; corner < first + corners; ++corner) {
        min = {std::min(min.x, vertices[corner].position.x), std::min(min.y, vertices[corner].position.y)};
        max = {std::max(max.x, vertices[corner].position.x), std::max(max.y, vertices[corner].position.y)};
      }
      shapes.push_back({.batch = index,
                        .first = first,
                        .box = clip.IsEmpty() ? PixelBox{} : Covered(min, max, clip),
                        .level = LevelForShape(batch.texture.get(), &vertices[first])});
    }
  }
}

void Outline::NoteVersions() {
  for (Batch& batch : batches) batch.version = batch.texture ? batch.texture->Version() : 0;
}

}  // namespace yx
