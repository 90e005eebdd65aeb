#include "framework/services/components/projectile.h"

#include "engine/space/line_renderer.h"
#include "engine/space/rigid_body.h"
#include "engine/templates/template_binder.h"
#include "framework/core/extensions/node_extensions.h"

namespace yx {

void ProjectileArcRenderer::Bind(TemplateBinder& binder) { BIND_FIELDS(binder, _iterations, _errorColor); }

void ProjectileArcRenderer::Awake() {
  _lineRenderer = SceneObjectExtension::GetOrAddComponent<LineRenderer>(GetNode());
  _initColor = _lineRenderer->color;
}

void ProjectileArcRenderer::UpdateArc(float speed, float distance, float gravity, float angle, Vector3 direction,
                                      bool valid) {
  if (!_lineRenderer) return;
  _lineRenderer->positions.clear();
  for (Vector2 point : ProjectileMath::ProjectileArcPoints(_iterations, speed, distance, gravity, angle)) {
    _lineRenderer->positions.push_back({0, point.y, point.x});
  }
  Spatial::Of(GetNode()).Face(direction);
  _lineRenderer->color = valid ? _initColor : _errorColor;
}

bool ProjectileMath::SetTargetWithAngle(Vector3 startPoint, Vector3 targetPoint, float angle, float& launchSpeed,
                                        float& timeOfFlight, ProjectileArcRenderer* projectileArc) {
  constexpr float g = RigidBody::kGravity;
  const Vector3 way = targetPoint - startPoint, level{way.x, 0, way.z};
  const float distance = std::hypot(way.x, way.z), radians = angle * kRadiansPerDegree;
  const float sin = std::sin(radians), cos = std::cos(radians);
  const float clearance = 2 * distance * sin - 2 * way.y * cos;

  if (distance == 0 || std::abs(angle) >= 90 || clearance <= 0) {
    launchSpeed = timeOfFlight = 0;
    // The level shot of that range, to show where it fails to reach.
    if (projectileArc) projectileArc->UpdateArc(std::sqrt(g * distance), distance, g, std::atan(1.f), level, false);
    return false;
  }
  launchSpeed = distance * std::sqrt(g) * std::sqrt(1 / cos) / std::sqrt(clearance);
  if (projectileArc) projectileArc->UpdateArc(launchSpeed, distance, g, radians, level, true);
  const float rise = launchSpeed * sin;
  timeOfFlight = (rise + std::sqrt(std::max(rise * rise - 2 * g * way.y, 0.f))) / g;
  return true;
}

std::vector<Vector2> ProjectileMath::ProjectileArcPoints(int iterations, float speed, float distance, float gravity,
                                                         float angle) {
  std::vector<Vector2> points{{0, 0}};
  for (int i = 1; i <= iterations; ++i) {
    const float x = i * distance / iterations;
    const float t = x == 0 ? 0 : x / (std::cos(angle) * speed);
    points.push_back({x, std::sin(angle) * speed * t - 0.5f * gravity * t * t});
  }
  return points;
}

void Projectile::Bind(TemplateBinder& binder) {
  binder.ReadChoice("gravityType", gravityType,
                    {{"Physics", GravityType::Physics}, {"Simulate", GravityType::Simulate}});
  binder.ReadReference("target", target);
  binder.ReadReference("arcRenderer", arcRenderer);
  BIND_FIELDS(binder, is2D, angle);
}

void Projectile::Start() {
  const Spatial& spatial = Spatial::Of(GetNode());
  float speed = 0, seconds = 0;
  if (!target || !ProjectileMath::SetTargetWithAngle(spatial.Position(), Spatial::Of(target).Position(), angle, speed,
                                                     seconds, arcRenderer)) {
    return;
  }
  _horizontalSpeed = (is2D ? spatial.Right() : spatial.Forward()) * speed;
  simulating_ = gravityType == GravityType::Simulate;
  if (!simulating_) SceneObjectExtension::GetOrAddComponent<RigidBody>(GetNode())->velocity = _horizontalSpeed;
}

void Projectile::FixedUpdate() {
  if (!simulating_) return;
  _totalTime += Time::kFixedDelta;
  const Vector3 velocity = _horizontalSpeed + Vector3{0, -RigidBody::kGravity * _totalTime, 0};
  Spatial& spatial = Spatial::Of(GetNode());
  spatial.SetPosition(spatial.Position() + velocity * Time::kFixedDelta);
  spatial.SetEulerAngles({0, 0, velocity.y == 0 ? 0 : std::atan(velocity.y / velocity.x) / kRadiansPerDegree});
}

}  // namespace yx
