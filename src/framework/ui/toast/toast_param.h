#pragma once

#include <memory>
#include <string>

#include "engine/core/color.h"
#include "engine/ui/screen.h"
#include "framework/ui/view/ui_layer.h"

namespace yx {

class Sprite;

/// The settings of one toast. Times are real seconds; both offsets are units upward from where it starts.
struct UIToastParam {
  std::string assetName = "UIToast";  ///< A template whose first text shows the message, on its first image.
  std::string content;
  Vector2 screenPoint = Screen::Size() * 0.5f;
  Color color;
  float fadeinDuration = 0.5f;
  float fadeinOffset = 90;
  float fadeoutDuration = 0.5f;
  float fadeoutOffset = 180;
  float stay = 1;
  /// Rises at one speed from its start to `fadeoutOffset` over its whole life, stopping nowhere, so that toasts shown
  /// one after another keep the distance they started at. `fadeinOffset` is then unused.
  bool steadyRise = false;
  bool bgShow = true;
  std::shared_ptr<Sprite> bgSprite;  ///< The template's own when null.
  Color bgColor{0, 0, 0, 200 / 255.f};
  UILayer sortingLayer = UILayer::UITips;
  int sortingOrder = 0;
};

}  // namespace yx
