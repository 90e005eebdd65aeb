/*
 * Runs start-up as far as the login and provides the dialogs that the later steps share. Start
 * prepares the screen and spawns Startup, which awaits RunSteps; each step returns only when the
 * chain may go on. The network and time checks loop through OfferRetry, while an exception that
 * leaves a step ends in StopWith, which never returns. PopupConfirm and PopupPage each refill one
 * view, so a new call replaces the text and listeners of the last.
 */
#include "startup/loader/loader.h"

#include "cloud/client/new_client.h"
#include "cloud/client/service_setting.h"
#include "cloud/platform/plugin_bridge_service.h"
#include "cloud/service/cloud_service.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/engine.h"
#include "engine/platform/preferences.h"
#include "engine/tasks/completion.h"
#include "engine/widgets/scroll_view.h"
#include "framework/services/clock/time_util.h"
#include "framework/services/files/game_util.h"
#include "game/model/static_helper.h"
#include "startup/scenes.h"

namespace yx {
namespace {

std::string OrDefault(const std::string& text, const char* fallback) { return IsBlank(text) ? fallback : text; }

// A reply without a time and an exception both come back as false, so CheckTime needs only one
// retry path. The clock is set only from a time that was read.
Task<bool> AnchorFrameworkClock() {
  try {
    const auto [isRead, unixTime] = co_await Tarn::Service::TapTapService::GetServerUnixTime();
    if (isRead) TimeUtil::SetServerTime(unixTime);
    co_return isRead;
  } catch (const std::exception& error) {
    Log::Warning(std::string("The server's time could not be read: ") + error.what());
  }
  co_return false;
}

}  // namespace

void Loader::Start() {
  PrepareDevice();
  FitToSafeArea(GetNode(), "Loader");
  Spawn(this, Startup());
}

void Loader::SetFrameRate(int value) { Engine::Current().targetFrameRate = value; }

Task<> Loader::Startup() {
  Tarn::Service::TapTapService::EnableProductionEnv(true);
  _btnAgeTips->onClick.SetListener([this] { ShowPrivacy("Agreement/Age"); });
  _btnUser->onClick.SetListener([this] { ShowPrivacy("Agreement/User"); });
  _btnPrivacy->onClick.SetListener([this] { ShowPrivacy("Agreement/Privacy"); });
  try {
    _txtDebug->SetActive(!TapTapServiceSetting::Require().EnableProduction);
    co_await RunSteps();
    co_return;
  } catch (...) {
    Log::Fault("the loader", std::current_exception());
  }
  // C++ allows no co_await inside a handler, so success returns above and only a caught failure
  // reaches this line.
  co_await StopWith(kStartFailedText);
}

// The clock must be set before OnAfterLogin, whose daily report reads it, and CheckLogin must come
// before it too, since it loads the saved record.
Task<> Loader::RunSteps() {
  co_await CheckAgreement();
  co_await CheckNet();
  co_await OnInitSDK();
  co_await CheckVersion();
  co_await CheckTime();
  co_await NextFrame();
  co_await CheckLogin();
  co_await OnAfterLogin();
}

Task<> Loader::CheckAgreement() {
  const auto hasAgreed = [] { return Preferences::GetInt(kAgreementKey) == 1; };
  if (hasAgreed()) co_return;
  _btnPrivacyOk->onClick.SetListener([this] {
    Preferences::SetInt(kAgreementKey, 1);
    Preferences::Save();
    _privacyView->SetActive(false);
  });
  _btnPrivacyCancel->onClick.SetListener(PluginBridgeService::ExitGame);
  _privacyView->SetActive(true);
  // Polls the stored preference, so the write in the OK listener is what ends the wait.
  co_await WaitUntil(hasAgreed);
}

Task<> Loader::CheckNet() {
  _txtTips->SetText("正在检查网络环境");
  while (!StaticHelper::GetNetworkStatus()) {
    const Task<> retry = OfferRetry("网络连接失败，请检查网络环境是否正常！");
    // The retry is watched, not awaited, so the wait ends on a press or as soon as the network
    // returns by itself.
    co_await WaitUntil([&retry] { return retry.IsDone() || StaticHelper::GetNetworkStatus(); });
  }
  // Needed when the network came back without a press: Acknowledge has then not reached its own
  // closing line.
  _confirmView->SetActive(false);
}

Task<> Loader::OnInitSDK() {
  _txtTips->SetText("正在初始化 SDK");
  co_await NextFrame();
}

Task<> Loader::CheckVersion() {
  _txtTips->SetText("正在检查版本信息");
  const VersionUpdate update = co_await CloudService::CheckVersionUpdate();
  if (!update.hasUpdate) co_return;
  const VersionInfo info = update.info.value_or(VersionInfo());
  const Completion<> skipped;
  // Opening the page completes nothing, so the dialog stays and the chain waits on. Only the skip
  // button ends the wait, and a forced update hides that button.
  const auto download = [url = info.url] {
    if (!IsBlank(url)) GameUtil::OpenURL(url);
  };
  PopupConfirm(
      OrDefault(info.content, "发现新版本，赶快下载吧！"), download, [skipped] { skipped.Complete(); },
      OrDefault(info.btnOkText, "更新"), OrDefault(info.btnCancelText, "跳过"), update.forceUpdate);
  co_await skipped.Wait();
}

Task<> Loader::CheckTime() {
  _txtTips->SetText("正在校对信息");
  while (!co_await AnchorFrameworkClock()) co_await OfferRetry("信息校对失败，请检查网络环境是否正常！");
}

Task<> Loader::Acknowledge(std::string content, std::string okText) {
  const Completion<> pressed;
  PopupConfirm(std::move(content), [pressed] { pressed.Complete(); }, {}, std::move(okText), {}, true);
  co_await pressed.Wait();
  _confirmView->SetActive(false);
}

Task<> Loader::StopWith(std::string content) {
  PopupConfirm(std::move(content), PluginBridgeService::ExitGame, {}, "退出游戏", {}, true);
  // Nothing else holds this completion, so it is never completed and code after an awaited
  // StopWith does not run.
  co_await Completion<>().Wait();
}

void Loader::PopupConfirm(std::string content, Action<> okAction, Action<> cancelAction, std::string okText,
                          std::string cancelText, bool singleBtn) {
  _txtConfirmContent->SetText(std::move(content));
  _btnConfirmOk->SetLabel(OrDefault(okText, "确认"));
  _btnConfirmOk->onClick.SetListener(std::move(okAction));
  _btnConfirmCancel->SetActive(!singleBtn);
  _btnConfirmCancel->SetLabel(OrDefault(cancelText, "取消"));
  // Closes before calling, so an action that opens the dialog again is not undone by its own
  // button.
  _btnConfirmCancel->onClick.SetListener([this, cancelAction] {
    _confirmView->SetActive(false);
    cancelAction();
  });
  _confirmView->SetActive(true);
}

void Loader::PopupPage(std::string content, Action<> okAction, std::string okText) {
  _txtPageContent->SetText(std::move(content));
  _btnPageOk->SetLabel(OrDefault(okText, "确认"));
  _btnPageOk->onClick.SetListener([this, okAction] {
    _pageView->SetActive(false);
    okAction();
  });
  _pageView->SetActive(true);
  // The built-in texts share one page, which could otherwise open where the last one was left
  // scrolled.
  _txtPageContent->GetNode()->GetComponentInParent<ScrollView>()->ScrollToTop();
}

void Loader::ShowPrivacy(const std::string& path) {
  if (const std::optional<std::string> text = Resources::ReadText("text/" + path + ".txt")) {
    PopupPage(*text);
  } else {
    Log::Error("Could not found: " + path);
  }
}

}  // namespace yx
