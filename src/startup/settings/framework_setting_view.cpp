/*
 * Fills the settings view and ties its buttons to sound, redeem codes, the QQ group and account
 * binding. OnCreate wires each part once, but the redeem part finishes later, when the backend has
 * said whether codes are open. The sound switches keep no state of their own: a press changes
 * AudioManager, saves, and redraws from it. Binding an account writes the same LoaderInfo record
 * that the loader's login uses, so the view needs a logged-in player.
 */
#include "startup/settings/framework_setting_view.h"

#include "cloud/platform/misc_setting.h"
#include "cloud/platform/plugin_bridge_service.h"
#include "cloud/service/cloud_service.h"
#include "engine/core/format.h"
#include "engine/core/global.h"
#include "engine/core/strings.h"
#include "engine/tween/tween.h"
#include "framework/services/audio/audio_manager.h"
#include "framework/services/content/res_manager.h"
#include "framework/ui/ui_manager_extension.h"
#include "monetisation/payment/sdk_managers.h"
#include "startup/loader/loader.h"

namespace yx {

Action<std::string> UISettingView::onUseRedeemCode;

namespace {

const ResetAtShutdown kReset(UISettingView::onUseRedeemCode);

constexpr float kSwitchSeconds = 0.2f;

void Alert(std::string content) {
  Spawn(kApplication, UIManagerExtension::ShowAlert({.content = std::move(content), .onlyOneButton = true}));
}

void ShowSwitch(const Button& button, Slider* slider, bool isOn) {
  ResManager::LoadSpriteInto(button.GetImage(), "UISettingViewAtlas", isOn ? "ToggleOn" : "ToggleOff");
  // A quick second press would otherwise leave two tweens pulling at one slider. The new one
  // starts from wherever the old one stopped.
  Tween::KillAll(slider);
  Tween::To(slider, slider->Value(), isOn ? 1 : 0, kSwitchSeconds, [slider](float value) { slider->SetValue(value); });
}

}  // namespace

void UISettingView::OnCreate() {
  UISettingViewController& ui = Ui();
  ui.txtID->SetText(Format("ID: {0}", Loader::Info().userId));
  ui.txtInfo->SetText(
      Format("{0}  v{1}", EnumName(PluginBridgeService::GetChannel()), PluginBridgeService::GetVersion()));
  ui.btnClose->onClick.SetListener({this, &UIView::CloseSelf});
  Spawn(this, RedeemCode());
  MusicAndSfx();
  JoinQQ();
  BindWeChat();
  BindTapTap();
}

void UISettingView::OnShow() {
  if (!onUseRedeemCode) Alert("<color=red>【严重警报】</color>兑换码处理函数（UISettingView.onUseRedeemCode）尚未注册");
}

Task<> UISettingView::RedeemCode() {
  const bool isOpen = co_await CloudService::CanUnlockFunction(GameFunction::RedeemCode);
  InputField* field = Ui().inputField;
  field->GetNode()->Parent()->SetActive(isOpen);
  field->onValueChanged.SetListener([field](const std::string& text) {
    // Writing without notifying keeps this listener from setting itself off again. A pasted " AB1
    // " becomes "AB1", and text that needs no trimming is left alone.
    if (Trim(text) != text) field->SetTextWithoutNotify(Trim(text));
  });
  Ui().btnRedeemUse->onClick.SetListener([field] { onUseRedeemCode(field->GetText()); });
  // Decided once, when the backend has answered, so a handler set after that leaves the button
  // hidden.
  Ui().btnRedeemUse->SetActive(static_cast<bool>(onUseRedeemCode));
}

void UISettingView::MusicAndSfx() {
  Ui().btnMusic->onClick.SetListener([this] {
    AudioManager& audio = AudioManager::Instance();
    audio.SetIsMusicOn(!audio.IsMusicOn());
    audio.SaveBGMPreferences();
    SetMusicState();
  });
  Ui().btnSfx->onClick.SetListener([this] {
    AudioManager& audio = AudioManager::Instance();
    audio.SetIsSoundOn(!audio.IsSoundOn());
    audio.SaveSFXPreferences();
    SetSfxState();
  });
  // Shows the current settings at once, since the listeners above redraw only after a press.
  SetMusicState();
  SetSfxState();
}

void UISettingView::SetMusicState() {
  ShowSwitch(*Ui().btnMusic, Ui().sliderMusic, AudioManager::Instance().IsMusicOn());
}

void UISettingView::SetSfxState() { ShowSwitch(*Ui().btnSfx, Ui().sliderSfx, AudioManager::Instance().IsSoundOn()); }

void UISettingView::JoinQQ() {
  Ui().btnJoinQQ->onClick.SetListener([] {
    if (PluginBridgeService::JoinQQGroup(MiscSetting::Instance().qqGroupAndroidKey, "")) return;
    UIManager::ShowToast("未安装手机QQ或者版本不支持！");
  });
}

void UISettingView::BindWeChat() {
  Ui().btnBindWeChat->SetActive(false);
  Ui().btnBindWeChat->onClick.SetListener([this] {
    WeChatSDKManager& weChat = WeChatSDKManager::Instance();
    if (!weChat.IsWeChatInstalled()) return UIManager::ShowToast("未安装微信");
    // Once the backend has been asked, its answer is stored even if the view has gone.
    weChat.wechatLoginCallback = {this, [this](const std::optional<std::string>& openid) {
                                    Spawn(kApplication, BindOpenId(openid.value_or("")));
                                  }};
    weChat.WeChatLogin();
  });
}

Task<> UISettingView::BindOpenId(std::string openid) {
  if (IsBlank(openid)) co_return;
  // The view may be gone when the reply comes, and this reference then tests false. The record and
  // the toast need no view, so they come before that test.
  const Ref view(this);
  const int userId = Loader::Info().userId;
  const auto reply = co_await CloudService::BindUserAuthSource(userId, AuthSource::WeChat, openid, "");
  // Alert runs on the application, not on this view, so the player sees the error even after
  // closing the settings.
  if (!reply.IsSuccess()) co_return Alert(reply.errorMessage);
  Loader::SaveLoaderInfo({.userId = userId, .authId = openid, .authSource = AuthSource::WeChat});
  UIManager::ShowToast("绑定成功");
  if (!view) co_return;
  Ui().btnBindWeChat->SetInteractable(false);
  Ui().btnBindWeChat->SetLabel("已绑定");
  Ui().btnBindTapTap->SetActive(false);
}

}  // namespace yx
