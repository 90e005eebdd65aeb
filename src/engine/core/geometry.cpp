/*
 * Builds, bounds and inverts plane transforms held as two axis vectors and an origin.
 */
#include "engine/core/geometry.h"

#include <numbers>

namespace yx {

Transform2D Transform2D::From(Vector2 position, float degrees, Vector2 scale) {
  // Skipping the trigonometry keeps exact zeros off the diagonal.
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const float cos = std::cos(radians), sin = std::sin(radians);
  return {Vector2{cos, sin} * scale.x, Vector2{-sin, cos} * scale.y, position};
}

Rect Transform2D::Bounds(const Rect& rect) const {
  const Vector2 center = Apply(rect.Center());
  // Half extents sum absolute axis parts, so turns and negative scales still give a positive size:
  // a 4 by 2 rect turned by 90 degrees becomes about 2 by 4.
  const Vector2 across = xAxis * rect.width, up = yAxis * rect.height;
  const Vector2 half = Vector2{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)} / 2;
  return Rect::Between(center - half, center + half);
}

Transform2D Transform2D::Inverse() const {
  const float determinant = Determinant();
  if (determinant == 0) return {{}, {}, {}};
  Transform2D inverse{Vector2{yAxis.y, -xAxis.y} / determinant, Vector2{-yAxis.x, xAxis.x} / determinant, {}};
  // The move is undone in the inverted axes: scale 2 with origin (6, 0) gives origin (-3, 0).
  inverse.origin = -inverse.ApplyToVector(origin);
  return inverse;
}

}  // namespace yx
