#pragma once

#include <optional>

#include "framework/ui/ui.h"
#include "game/config/config.h"

namespace yx {

class UILoadingController : public UIController {
 public:
  WIDGETS(UIController, siderFg, transBarPersonRoot, textTipsDown, minBarPersonPos, maxBarPersonPos)

  Ref<Image> siderFg;
  Ref<Node> transBarPersonRoot;
  Ref<Text> textTipsDown;
  float minBarPersonPos = -512, maxBarPersonPos = 480;  ///< The figure's x at the bar's two ends.
};

/// A bar that lasts as long as the loading tips do. It leads to the main screen when a run is in progress, and else to
/// the title screen.
class UILoadingView : public UIViewOf<UILoadingController> {
 protected:
  void OnShow() override { Spawn(Showing(), Run()); }

 private:
  Task<> Run();
  Task<> RunBar();
  /// Tells of the months that the last closing of the game could not keep.
  static void TellUnkeptQuit();
  void ShowProgress(float progress);
  void DrawNextTip();

  LoadingTipsDefine currLoadingTipsDefine;  ///< A copy: a drawn tip leaves the table.
};

}  // namespace yx
