/*
 * Slides the foreground image to the smaller of two reported percentages; Start must measure the
 * laid-out image before a report can move it.
 */
#include "startup/loader/scene_loading_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"
#include "engine/layout/layout.h"

namespace yx {

void UISceneLoadingPreComponent::Start() {
  Layout::RebuildNow(GetNode());
  _targetMovePos = FgProgress->GetNode()->LocalPosition().x;
  _moveLength = FgProgress->GetNode()->SizeDelta().x;
  Slide(0);
  Reset();
}

void UISceneLoadingPreComponent::Reset() {
  realProgress = frameProgress = 0;
  TextProgress->SetText("0%");
}

void UISceneLoadingPreComponent::OnRealProgress(float percent) {
  realProgress = percent;
  SetSliderValue();
}

void UISceneLoadingPreComponent::OnFrameProgress(float percent) {
  frameProgress = percent;
  SetSliderValue();
}

void UISceneLoadingPreComponent::SetSliderValue() {
  // Reports that come before the measuring are stored but draw nothing.
  if (_moveLength == 0) return;
  const float percent = std::min({realProgress, frameProgress, 100.0f});
  Slide(percent);
  TextProgress->SetText(Format("{0}%", std::lround(percent)));
}

void UISceneLoadingPreComponent::Slide(float percent) {
  Node* foreground = FgProgress->GetNode();
  // With a full position of 200 and a length of 400, 25 percent gives 200 - 400 + 100 = -100.
  foreground->SetLocalPosition(
      {_targetMovePos - _moveLength + percent / 100 * _moveLength, foreground->LocalPosition().y});
}

}  // namespace yx
