#pragma once

#include "engine/widgets/widgets.h"

namespace yx {

/// An overlay with the frame rate and, on request, the memory in use. Its template is "UIFrameShow".
class UIFrameShowComponent : public Component {
 public:
  Ref<Button> ButtonOpen, ButtonShowFps;
  Ref<Node> goPerformance;
  Ref<Text> TextShowFrame, TextShowMemory;
  WIDGETS(Component, ButtonOpen, ButtonShowFps, goPerformance, TextShowFrame, TextShowMemory)

  /// In megabytes; -1, since no platform reports it.
  static int GetUseMemory() { return -1; }

 protected:
  void Start() override;

 private:
  void Update() override;
  void OnButtonOpenClick();
  void OnButtonShowFpsClick();

  bool isClose = true;  ///< The next press hides the figures.
  int TimesEachSeconds = 0;
  float currTime = 0;
};

}  // namespace yx
