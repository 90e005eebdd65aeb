#pragma once

#include "engine/widgets/widgets.h"

namespace yx {

/// A progress bar whose foreground slides in from the left. It shows the smaller of two percentages, so it never runs
/// ahead of the real load. Its template is "UISceneLoadingPre".
class UISceneLoadingPreComponent : public Component {
 public:
  Ref<Image> FgProgress;
  Ref<Text> TextProgress;
  WIDGETS(Component, FgProgress, TextProgress)

  void Reset();
  void OnRealProgress(float percent);
  void OnFrameProgress(float percent);

 protected:
  void Start() override;

 private:
  void SetSliderValue();
  void Slide(float percent);

  float realProgress = 0, frameProgress = 0;
  float _targetMovePos = 0;  ///< The foreground's x when the bar is full.
  float _moveLength = 0;     ///< 0 until it has been measured.
};

}  // namespace yx
