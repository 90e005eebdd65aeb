#pragma once

#include "engine/widgets/widgets.h"
#include "framework/ui/view/ui_view.h"

namespace yx {

/// Turns the blocker's spinner and closes the blocker when it has stayed too long.
class UIBlockViewController : public UIController {
 public:
  WIDGETS(UIController, turnSp, IntervalTime, AutoHideTime)

  void Close();
  void Restart();

  static bool canAutoHide;

  Ref<Node> turnSp;
  float IntervalTime = 0.05f;
  float AutoHideTime = 5;
  float timer = 0;        ///< Since the spinner's last step.
  float globeltimer = 0;  ///< Since the blocker was shown.
  Vector3 positionNew;
  Vector3 positionoffset{0, 0, -30};

 private:
  void Update() override;
};

/// Covers the screen and swallows every tap while the game waits for something.
class UIBlockView : public UIViewOf<UIBlockViewController> {
 public:
  void OpenUI() { Ui().Restart(); }

 protected:
  void OnShow() override { OpenUI(); }
};

}  // namespace yx
