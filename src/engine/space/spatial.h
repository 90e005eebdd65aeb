#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/node.h"

namespace yx {

inline constexpr float kRadiansPerDegree = 0.017453292f;

inline Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vector3 operator*(Vector3 v, float k) { return {v.x * k, v.y * k, v.z * k}; }

/// Gives a flat node a depth and a heading in the world: x is right, y up and z into the screen. The node keeps its own
/// x, y and roll, and is drawn by those alone.
class Spatial : public Component {
 public:
  /// The node's component, added if need be.
  static Spatial& Of(Node* node);

  Vector3 Position() const;
  void SetPosition(Vector3 position);
  void Translate(Vector3 local) { SetPosition(TransformPoint(local)); }

  /// Pitch, yaw and roll in degrees. Roll is applied first and yaw last.
  Vector3 EulerAngles() const { return {pitch_, yaw_, GetNode()->WorldRotation()}; }
  void SetEulerAngles(Vector3 degrees);
  /// Turns to face along `direction`, upright. A zero vector changes nothing.
  void Face(Vector3 direction);

  Vector3 TransformDirection(Vector3 local) const;
  Vector3 TransformPoint(Vector3 local) const { return Position() + TransformDirection(local); }
  Vector3 Right() const { return TransformDirection({1, 0, 0}); }
  Vector3 Forward() const { return TransformDirection({0, 0, 1}); }

 private:
  float depth_ = 0, pitch_ = 0, yaw_ = 0;
};

}  // namespace yx
