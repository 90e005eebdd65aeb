#pragma once

#include "engine/space/spatial.h"
#include "engine/time/time.h"

namespace yx {

/// Flies its node by a velocity, under gravity. Nothing collides.
class RigidBody : public Component {
 public:
  /// Downwards, in world units a second squared.
  static constexpr float kGravity = 9.81f;

  Vector3 velocity;

 private:
  void FixedUpdate() override {
    velocity.y -= kGravity * Time::kFixedDelta;
    Spatial& spatial = Spatial::Of(GetNode());
    spatial.SetPosition(spatial.Position() + velocity * Time::kFixedDelta);
  }
};

}  // namespace yx
