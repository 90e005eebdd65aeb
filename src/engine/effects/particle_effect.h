#pragma once

#include "engine/scene/component.h"

namespace yx {

/// The timing of a particle effect, for code that must know when one is over. It draws nothing itself.
class ParticleEffect : public Component {
 public:
  float duration = 5;
  float startDelayMultiplier = 0;
  bool loop = false;
};

}  // namespace yx
