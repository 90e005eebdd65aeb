#pragma once

#include "framework/ui/ui.h"

namespace yx {

class UIBabelTowerTopComponent : public UIController {
 public:
  Ref<Image> imgAvatar;
  Ref<Text> textTowerName, textCoin, textHuShanZhen, textLevel, textTili;
  WIDGETS(UIController, imgAvatar, textTowerName, textCoin, textHuShanZhen, textLevel, textTili)
};

/// The bar with the tower's name, level, coin, formations and power. It stays open from one tower screen to the next.
class UIBabelTowerTopInfoView : public UIViewOf<UIBabelTowerTopComponent> {
 public:
  void RefreshUIInfo();

 protected:
  void OnShow() override;
};

/// Base of the controllers whose screens show the top bar.
class UITowerTopInfoBase : public UIController {
 public:
  /// Opens the bar, or lifts it above the newest screen.
  static void BindTopMenPai();
  /// Does nothing while the bar is closed.
  static void RefreshTopUIInfo();
};

}  // namespace yx
