/*
 * Adds depth, pitch and yaw to a flat node, which itself stores x, y and roll, so moving or
 * rolling either one shows in both.
 */
#include "engine/space/spatial.h"

namespace yx {
namespace {

/// Turns the point (a, b) from a's axis towards b's.
void Turn(float& a, float& b, float degrees) {
  const Vector2 turned = Transform2D::From({}, degrees, {1, 1}).Apply({a, b});
  a = turned.x;
  b = turned.y;
}

}  // namespace

Spatial& Spatial::Of(Node* node) {
  Spatial* spatial = node->GetComponent<Spatial>();
  return spatial ? *spatial : *node->AddComponent<Spatial>();
}

Vector3 Spatial::Position() const {
  const Vector2 flat = GetNode()->WorldPosition();
  return {flat.x, flat.y, depth_};
}

void Spatial::SetPosition(Vector3 position) {
  GetNode()->SetWorldPosition({position.x, position.y});
  depth_ = position.z;
}

void Spatial::SetEulerAngles(Vector3 degrees) {
  pitch_ = degrees.x;
  yaw_ = degrees.y;
  GetNode()->SetWorldRotation(degrees.z);
}

void Spatial::Face(Vector3 direction) {
  if (direction == Vector3()) return;
  // Positive pitch tips forward downwards, hence the minus: straight up, (0, 1, 0), gives pitch
  // -90 and yaw 0.
  const float pitch = std::atan2(-direction.y, std::hypot(direction.x, direction.z));
  SetEulerAngles(Vector3{pitch, std::atan2(direction.x, direction.z), 0} * (1 / kRadiansPerDegree));
}

// Roll, pitch, then yaw: Face relies on this order. With yaw 90, forward (0, 0, 1) becomes (1, 0,
// 0).
Vector3 Spatial::TransformDirection(Vector3 local) const {
  Turn(local.x, local.y, GetNode()->WorldRotation());
  Turn(local.y, local.z, pitch_);
  Turn(local.z, local.x, yaw_);
  return local;
}

}  // namespace yx
