#pragma once

#include "engine/scene/component.h"

namespace yx {

/// Makes the canvas scaler beside it match the reference width on a tall screen, and the height on a squat one.
class UICanvasAdapter : public Component {
 protected:
  void Start() override;
};

/// Shrinks an animated figure on a screen that is less than twice as tall as it is wide.
class UISkeletonAdapter : public Component {
 protected:
  void Start() override;
};

}  // namespace yx
