#pragma once

#include <array>

#include "engine/figure/figure.h"
#include "engine/widgets/widgets.h"
#include "framework/ui/view/ui_view.h"

namespace yx {

struct RootAwakeningDefine;

class UIRootAwakeningController : public UIController {
 public:
  static constexpr int curveCount = 3;

  WIDGETS(UIController, rootTips, btnClose, btnUpgrade, txtSprite, txtCostSprite, txtZhufu, txtDesc, kImage, stage,
          curvesParents, pointEffect, upgradeEffect, reachedColor, unreachedColor)

  Ref<Button> rootTips, btnClose, btnUpgrade;
  Ref<Text> txtSprite, txtCostSprite, txtZhufu, txtDesc;
  Ref<Image> kImage;
  Ref<Node> stage;                                  ///< What grows into place when the screen opens.
  std::array<Ref<Node>, curveCount> curvesParents;  ///< Each holds "Image1" to "Image5" and "Line1" to "Line4".
  Ref<Figure> pointEffect, upgradeEffect;
  Color reachedColor, unreachedColor;
};

/// Spends spirit points on blessings, which may raise the odds of good spirit roots in all later runs.
class UIRootAwakeningView : public UIViewOf<UIRootAwakeningController> {
 protected:
  void OnShow() override;

 private:
  void SetAwakeningUI(const RootAwakeningDefine& level);
  void UpdateCurve(const RootAwakeningDefine& level, bool isUpgrade);
  void OnUpgradeClick();
};

}  // namespace yx
