#pragma once

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace yx {

/// The scale of the interface and the colour of its masks, from content/settings/UISetting.json.
struct UISetting {
  static UISetting Instance();

  Vector2 referenceResolution{1080, 2160};
  float referencePixelsPerUnit = 100;
  float referenceOrthographicSize = 10.8f;
  Color maskColor{0, 0, 0, 0.7f};
};

}  // namespace yx
