#pragma once

#include "engine/widgets/widgets.h"
#include "framework/ui/view/ui_view.h"

namespace yx {

struct UIWaitViewParam : UIViewParam {
  float speed = -30;       ///< Degrees a step.
  float interval = 0.05f;  ///< Seconds between steps.
  float duration = 5;      ///< Seconds until it closes itself; never at 0 or below.
};

class UIWaitViewController : public UIController {
 public:
  WIDGETS(UIController, target)

  Ref<Node> target;
};

namespace Tarn::Game::UI {

/// The framework's busy mark, which turns in steps and closes itself after a while.
class UIWaitView : public UIViewOf<UIWaitViewController, UIWaitViewParam> {
 public:
  static constexpr char kClassName[] = "Tarn.Game.UI.UIWaitView";

 protected:
  void OnShow() override;
  void OnClose() override;

 private:
  void OnLateUpdate();

  UIWaitViewParam _param;
  double _lastRotationTime = 0, _totalRotationTime = 0;
};

}  // namespace Tarn::Game::UI

/// Turns the game's busy mark, and dims the screen once the wait has become noticeable.
class UIWaitController : public UIController {
 public:
  WIDGETS(UIController, imageFg, goMask, speed)

  Ref<Image> imageFg;
  Ref<Node> goMask;
  float currWaitTime = 0;
  float speed = 180;  ///< Degrees a second, clockwise.

 private:
  void Update() override;
};

/// The game's busy mark, which stays until it is closed.
class UIWaitView : public UIViewOf<UIWaitController> {
 protected:
  void OnShow() override;
};

}  // namespace yx
