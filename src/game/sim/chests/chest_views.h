#pragma once

#include <string>

#include "framework/ui/ui.h"
#include "monetisation/ads/sdk_helper.h"

namespace yx {

/// The widgets of both chest screens.
class UIChestController : public UIController {
 public:
  WIDGETS(UIController, txtDesc, txtTimes, btnClose, btnMask, btnPlay, imgPlay)

  Ref<Text> txtDesc, txtTimes;
  Ref<Button> btnClose, btnMask, btnPlay;
  Ref<Image> imgPlay;
};

/// A chest that a video opens. Both kinds draw on one daily limit.
class ChestView : public UIViewOf<UIChestController> {
 protected:
  /// Grants a chest's reward and describes it; empty when nothing was granted.
  using Opener = std::string (*)();

  void OpenUI(std::string description, SDKHelper::eAdTriggerType trigger, Opener open);

 private:
  void UpdateBtn();
  void OnPlayClick(SDKHelper::eAdTriggerType trigger, Opener open);
};

/// The treasure chest: stones, and cultivation for the master.
class UIChestVIew : public ChestView {
 protected:
  void OnShow() override;
};

/// The heavenly chest: a treasure, and a better chance at the master's next breakthrough.
class UIHeavenChestView : public ChestView {
 protected:
  void OnShow() override;
};

}  // namespace yx
