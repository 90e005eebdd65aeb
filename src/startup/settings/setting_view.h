#pragma once

#include "engine/widgets/input_field.h"
#include "framework/ui/ui.h"

namespace yx {

class UISettingsController : public UIController {
 public:
  WIDGETS(UIController, buttonClose, textUid, buttonCopy, inputRedeemCode, buttonUseCode, buttonBgMusic,
          goRootMusicOpen, goRootMusicClose, buttonBgMusicEffect, goRootMusicEffectOpen, goRootMusicEffectClose,
          goRootRedeemCode, textVersionInfo, textContactInfo, buttonReborn)

  Ref<Button> buttonClose, buttonCopy, buttonUseCode, buttonBgMusic, buttonBgMusicEffect, buttonReborn;
  Ref<Text> textUid, textVersionInfo, textContactInfo;
  Ref<InputField> inputRedeemCode;
  Ref<Node> goRootMusicOpen, goRootMusicClose, goRootMusicEffectOpen, goRootMusicEffectClose, goRootRedeemCode;
};

/// The settings: sound, the user's id, redeem codes and, during a run, giving it up.
class SettingView : public UIViewOf<UISettingsController> {
 public:
  /// Hides the version line and the contact text.
  void CloceChannelAndContect();

 protected:
  void OnShow() override;

 private:
  void PastAwake();
  void OpenUI();
  void SetMusicAndEffect();
  void OnButtonCloseClick();
  void OnButtonCopyClick();
  void OnButtonBgMusicClick();
  void OnButtonBgMusicEffectClick();
  void OnButtonUseCodeClick();
  void OnButtonRebornClick();
  void Reborn();
};

}  // namespace yx
