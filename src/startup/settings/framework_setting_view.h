#pragma once

#include <string>

#include "engine/widgets/input_field.h"
#include "engine/widgets/slider.h"
#include "framework/ui/ui.h"

namespace yx {

/// The settings asset of the framework's views. None of them has a setting yet.
struct UIViewSetting {};

class UISettingViewController : public UIController {
 public:
  Ref<Button> btnClose, btnRedeemUse, btnMusic, btnSfx, btnJoinQQ, btnBindWeChat, btnBindTapTap;
  Ref<InputField> inputField;
  Ref<Slider> sliderMusic, sliderSfx;
  Ref<Text> txtID, txtInfo;
  WIDGETS(UIController, btnClose, btnRedeemUse, btnMusic, btnSfx, btnJoinQQ, btnBindWeChat, btnBindTapTap, inputField,
          sliderMusic, sliderSfx, txtID, txtInfo)
};

/// The framework's ready-made settings: sound, a redeem code, the players' group and account binding. The game has a
/// settings screen of its own, `SettingView`.
class UISettingView : public UIViewOf<UISettingViewController> {
 public:
  /// What a game that uses this view does with a code. Set it before the view is first opened.
  static Action<std::string> onUseRedeemCode;

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  Task<> RedeemCode();
  void MusicAndSfx();
  void SetMusicState();
  void SetSfxState();
  void JoinQQ();
  void BindWeChat();
  Task<> BindOpenId(std::string openid);
  void BindTapTap() { Ui().btnBindTapTap->SetActive(false); }
};

}  // namespace yx
