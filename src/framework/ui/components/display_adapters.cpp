/*
 * Fits a canvas and a figure to the screen's proportions once, at start.
 */
#include "framework/ui/components/display_adapters.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen.h"

namespace yx {
namespace {

constexpr float kLeastTallRatio = 1.77f;
constexpr float kFullSizeRatio = 2;

float HeightOverWidth() { return Screen::Size().y / Screen::Size().x; }

}  // namespace

void UICanvasAdapter::Start() {
  // A 1080 by 1920 screen gives about 1.78 and matches the width.
  Ref(GetNode()->GetComponent<CanvasScaler>())->SetMatchWidthOrHeight(HeightOverWidth() < kLeastTallRatio ? 1 : 0);
}

void UISkeletonAdapter::Start() {
  // A ratio of 1.5 gives a scale of 0.75.
  if (HeightOverWidth() < kFullSizeRatio) GetNode()->SetLocalScale(HeightOverWidth() / kFullSizeRatio);
}

}  // namespace yx
