/*
 * Runs the settings screen: wires its buttons, fills its texts and hands each action to the
 * service that owns it. The sound switches keep no state here: a click flips the value in
 * AudioManager, saves it and redraws the icons from what AudioManager then reports. Redeeming a
 * code is spawned on the application and so outlives the screen, while giving up the run goes
 * through a question and ends in the finish view.
 */
#include "startup/settings/setting_view.h"

#include "cloud/platform/plugin_bridge_service.h"
#include "cloud/protocol/web_game_records.h"
#include "engine/core/format.h"
#include "framework/services/audio/audio_manager.h"
#include "framework/ui/dialogs/common_select_view.h"
#include "game/config/config.h"
#include "game/model/game_toast.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"
#include "game/sim/run/finish_view.h"
#include "startup/settings/redeem_code.h"

namespace yx {

void SettingView::OnShow() {
  PastAwake();
  OpenUI();
}

void SettingView::PastAwake() {
  UISettingsController& ui = Ui();
  ui.buttonClose->onClick.SetListener({this, &SettingView::OnButtonCloseClick});
  ui.buttonCopy->onClick.SetListener({this, &SettingView::OnButtonCopyClick});
  ui.buttonBgMusic->onClick.SetListener({this, &SettingView::OnButtonBgMusicClick});
  ui.buttonBgMusicEffect->onClick.SetListener({this, &SettingView::OnButtonBgMusicEffectClick});
  ui.buttonUseCode->onClick.SetListener({this, &SettingView::OnButtonUseCodeClick});
  ui.buttonReborn->onClick.SetListener({this, &SettingView::OnButtonRebornClick});
  // Without a UIMainView there is no run to give up, so the button is hidden.
  ui.buttonReborn->SetActive(UIManager::GetSingletonView("UIMainView") != nullptr);
  StaticHelper::ShowKeyBoard(ui.inputRedeemCode);
}

void SettingView::OpenUI() {
  UISettingsController& ui = Ui();
  ui.textUid->SetText(StaticHelper::uid);
  SetMusicAndEffect();
  ui.textVersionInfo->SetText(Format("versionText:{0} channel:{1}", PluginBridgeService::GetVersion(),
                                     EnumName(PluginBridgeService::GetChannel())));
  ui.goRootRedeemCode->SetActive(StaticHelper::IsOpenExchangeCode);
  ui.textContactInfo->SetText(StaticHelper::gameSettingData ? StaticHelper::gameSettingData->contactInfo : "");
}

void SettingView::CloceChannelAndContect() {
  // It is the parent of each text that is switched off, so whatever else sits under that parent
  // disappears with it.
  for (const Text* line : {Ui().textVersionInfo, Ui().textContactInfo}) line->GetNode()->Parent()->SetActive(false);
}

// Each switch is a pair of nodes, one for on and one for off. They do not follow AudioManager by
// themselves, so this has to run after every change of its state.
void SettingView::SetMusicAndEffect() {
  const AudioManager& audio = AudioManager::Instance();
  Ui().goRootMusicOpen->SetActive(audio.IsMusicOn());
  Ui().goRootMusicClose->SetActive(!audio.IsMusicOn());
  Ui().goRootMusicEffectOpen->SetActive(audio.IsSoundOn());
  Ui().goRootMusicEffectClose->SetActive(!audio.IsSoundOn());
}

void SettingView::OnButtonCloseClick() {
  AudioManager::Instance().SaveAllPreferences();
  Close();
}

// Copies what the label shows, which OpenUI took from StaticHelper::uid.
void SettingView::OnButtonCopyClick() { CopyAndToast(Ui().textUid->GetText()); }

void SettingView::OnButtonBgMusicClick() {
  AudioManager& audio = AudioManager::Instance();
  // The change comes before the save and the redraw, because both work from the state that the
  // manager holds.
  audio.SetIsMusicOn(!audio.IsMusicOn());
  audio.SaveBGMPreferences();
  SetMusicAndEffect();
}

void SettingView::OnButtonBgMusicEffectClick() {
  AudioManager& audio = AudioManager::Instance();
  audio.SetIsSoundOn(!audio.IsSoundOn());
  audio.SaveSFXPreferences();
  SetMusicAndEffect();
}

void SettingView::OnButtonUseCodeClick() {
  const std::string code = Ui().inputRedeemCode->GetText();
  if (code.empty()) return ShowGameToast("兑换码不能为空！");
  // The backend spends the code whether or not this screen is still open when it answers.
  Spawn(kApplication, RedeemCode(code));
}

// A run of centuries would end at one tap, with no way back, so the player is asked first. Cancelling leaves the run
// and this screen as they were.
void SettingView::OnButtonRebornClick() {
  ShowSelect("转世重修", "确定要结束此世吗？门派、弟子与这一世的积累都将散去，只留下换得的真元，无法反悔。",
             {Showing(), [this] { Reborn(); }}, {}, "结束此世", "再想想");
}

// The finish view takes over the end of the run, with the tuned text for a manual rebirth as its
// reason.
void SettingView::Reborn() {
  UIManager::ShowView<UIFinishView>({.reasonDead = Tuning().contentManualReborn});
  Close();
}

}  // namespace yx
