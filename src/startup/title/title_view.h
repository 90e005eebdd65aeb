#pragma once

#include "framework/ui/ui.h"

namespace yx {

class UIStartController : public UIController {
 public:
  WIDGETS(UIController, textBeginPlot, buttonAge, buttonEnter, buttonStrength, buttonUserAgree, buttonPrivacy,
          buttonNotice, buttonSettings, buttonAchieve, buttonAgress, imgRight, feiShengTips)

  Ref<Text> textBeginPlot, feiShengTips;
  Ref<Button> buttonAge, buttonEnter, buttonStrength, buttonUserAgree, buttonPrivacy;
  Ref<Button> buttonNotice, buttonSettings, buttonAchieve, buttonAgress;
  Ref<Image> imgRight;  ///< The tick of the consent box.
};

/// The title screen, which is shown while no run is in progress.
class UIStarView : public UIViewOf<UIStartController> {
 protected:
  void OnShow() override;

 private:
  void OnButtonStartClick();
  void OnButtonAgressClick();
  void RefreshTick();
  /// The tower may open or close while the screen is up: a queued upload lands, or the resend queue gives it up.
  Task<> KeepTowerTip();
};

}  // namespace yx
