#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/node.h"

namespace yx {

class LineRenderer;

/// Previews a flight with the line drawer on its node.
class ProjectileArcRenderer : public Component {
 public:
  /// `angle` is in radians. An arc that is not `valid` is drawn in the error colour.
  void UpdateArc(float speed, float distance, float gravity, float angle, Vector3 direction, bool valid);
  void Bind(TemplateBinder& binder) override;

 protected:
  void Awake() override;

 private:
  int _iterations = 20;
  Color _errorColor{1, 0, 0, 1}, _initColor;
  Ref<LineRenderer> _lineRenderer;
};

/// The arithmetic of a flight without drag.
class ProjectileMath {
 public:
  /// `angle` is in degrees. False, with both results zero, when no speed reaches the target at that angle.
  static bool SetTargetWithAngle(Vector3 startPoint, Vector3 targetPoint, float angle, float& launchSpeed,
                                 float& timeOfFlight, ProjectileArcRenderer* projectileArc = nullptr);
  /// `iterations` + 1 points of distance and height. `angle` is in radians.
  static std::vector<Vector2> ProjectileArcPoints(int iterations, float speed, float distance, float gravity,
                                                  float angle);
};

enum class GravityType { Physics = 0, Simulate = 1 };

/// Launches its node, the way that it points, at the speed that reaches `target` from `angle`. It stays where it is
/// when there is no such speed.
class Projectile : public Component {
 public:
  GravityType gravityType = GravityType::Simulate;
  bool is2D = false;  ///< Whether it points to its right instead of forward.
  Ref<Node> target;
  float angle = 45;
  Ref<ProjectileArcRenderer> arcRenderer;

  void Bind(TemplateBinder& binder) override;

 protected:
  void Start() override;

 private:
  void FixedUpdate() override;

  bool simulating_ = false;
  float _totalTime = 0;
  Vector3 _horizontalSpeed;
};

}  // namespace yx
