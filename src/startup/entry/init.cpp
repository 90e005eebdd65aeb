/*
 * Runs start-up as one coroutine in which each step finishes before the next begins. The steps
 * share state through `UserDataManager` and the static fields of `StaticHelper`, so their order
 * matters: consent is read from the save that was just loaded, and the age check needs the `uid`
 * that the account step stored. A step that cannot go on waits in `StopWith` for good, and an
 * exception from any step ends there too.
 */
#include "startup/entry/init.h"

#include "cloud/compliance/anti_addiction.h"
#include "cloud/platform/plugin_bridge_service.h"
#include "cloud/screens/retry_confirm_view.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/tasks/completion.h"
#include "engine/tasks/timer.h"
#include "engine/tween/tween.h"
#include "framework/services/audio/audio_manager.h"
#include "framework/services/content/res_manager.h"
#include "game/activities/achievements/achievement_manager.h"
#include "game/config/parse_excel_data.h"
#include "game/model/game_toast.h"
#include "game/model/helper/debug_log.h"
#include "game/model/player/user_data_manager.h"
#include "game/sim/helpers/profanity_filter.h"
#include "monetisation/analytics/umeng_event_handle.h"
#include "startup/consent/policy_view.h"
#include "startup/scenes.h"
#include "startup/title/loading_view.h"
#include "tower/babel_tower_manager.h"

namespace yx {
namespace {

constexpr float kHealthNoticeSeconds = 2, kHealthFadeSeconds = 0.4f;
constexpr int kVerifiedAge = 18;
/// How long the anti-addiction kit may stay silent before the player is offered another try.
constexpr double kVerificationPatience = 10;

void SetRunSwitches() {
  // Set before the other steps because they branch on these: `isOpenRealNameAuth` decides whether
  // `LoadRealAuth` does anything, and `isGM` whether the developer panel opens.
  StaticHelper::isShowLog = StaticHelper::isEmptyPackage = StaticHelper::isGM = false;
  StaticHelper::isOpenRealNameAuth = true;
  PrepareDevice();
  DebugLine("targetFrameRate={0}", Engine::Current().targetFrameRate);
  DebugLine("isEmptyPackage: {0}", StaticHelper::isEmptyPackage);
  DebugLine("isOpenRealNameAuth: {0}", StaticHelper::isOpenRealNameAuth);
}

Task<> WaitForNetwork() {
  if (!StaticHelper::GetNetworkStatus()) ShowGameToast("网络不可用，请检查后重试");
  // The toast appears once, while this wait has no time limit and ends only when the status turns
  // true.
  co_await WaitUntil(StaticHelper::GetNetworkStatus);
}

void RecordVerification() {
  UserDataManager& data = UserDataManager::Instance();
  data.gameSettingUserData->RealNameAuthAge = kVerifiedAge;
  data.gameSettingUserData->HasrealNameAuth = true;
  // The settings are handed over before the event is posted, and both happen before `LoadRealAuth`
  // goes on.
  data.UpdatePersistGameSettingUserData();
  UmengEventHandle::PostFirstOpenEvent(UmengEventHandle::eOpenGameEvent::Verified);
}

/// The one piece of music, which rises over its first two seconds rather than starting at full volume.
Task<> StartMusic() {
  co_await AudioManager::Instance().PlayBGM("BGM-Final");
  AudioManager::Instance().FadeInMusic(2);
}

}  // namespace

Task<> Init::Run() {
  try {
    co_await RunSteps();
    co_return;
  } catch (...) {
    Log::Fault("the start routine", std::current_exception());
  }
  // C++ does not allow `co_await` inside a handler, so the handler only logs and the pop-up is
  // awaited here. A successful run has already left through the `co_return` above.
  co_await StopWith("启动失败", kStartFailedText);
}

Task<> Init::RunSteps() {
  SetRunSwitches();
  co_await ShowHealthNotice();
  co_await LoadTables();
  co_await WaitForNetwork();
  co_await LoadSave();
  co_await AgressPolicy();

  ShowAndLog("GetLocalVersionInfo OK");
  co_await AnchorGameplayClock();
  co_await CreateOrGetAccount();
  DebugLine("CreateOrGetAccount OK");
  lodingDetails->SetText("GetServerVersionInfo OK");
  co_await GetGameSetting();
  co_await GetServerVersionInfo();
  ShowAndLog("GetServerVersionInfo OK");
  co_await OfferUpdate();

  ShowAndLog("LoadRealAuth Start");
  co_await LoadRealAuth();
  ShowAndLog("LoadRealAuth OK");
  co_await StartManagers();
  co_await IsOpenExchangeCode();
  if (StaticHelper::isGM) UIManager::ShowView("UIGMView");
  co_await LoadBannedWords();

  // Owned by the application, so the music neither holds up the loading screen nor depends on this
  // component.
  Spawn(kApplication, StartMusic());
  DebugLine("AudioManager Instance Initilize OK");
  lodingDetails->SetText("初始化完成");
  lodingDetails->SetActive(false);
  co_await UIManager::OpenView<UILoadingView>();
}

Task<> Init::ShowHealthNotice() {
  lodingDetails->SetText("初始化防沉迷");
  // The fade needs a start at 0. It runs during the delay, so of the two seconds the notice spends
  // 0.4 fading in and 1.6 at full strength.
  dtHealthAni->alpha = 0;
  Tween::Fade(dtHealthAni, 1, kHealthFadeSeconds);
  co_await Delay(kHealthNoticeSeconds);
  dtHealthAni->SetActive(false);
}

Task<> Init::LoadTables() {
  lodingDetails->SetText("初始化基础数据");
  ParseExcelData parser;
  StaticHelper::configExcel = co_await parser.Init();
  // An empty `Vertical` table is taken to mean that the whole configuration is unusable.
  // `StopWith` never ends, so no later step works with empty tables.
  if (StaticHelper::configExcel->Vertical.empty()) {
    co_await StopWith("启动失败", "游戏配置表为空或版本不符，请重新安装后再试。存档不受影响。");
  }
}

Task<> Init::LoadSave() {
  UserDataManager& data = UserDataManager::Instance();
  lodingDetails->SetText("初始化云存档");
  co_await data.ResolveSave();
  lodingDetails->SetText("加载本地存档");
  // Read only after `ResolveSave` has finished. When the flag is set, the local load is left out.
  if (!data.isDownNew) data.LoadPersistData();
  lodingDetails->SetText("处理云存档更新");
}

Task<> Init::AgressPolicy() {
  UserDataManager& data = UserDataManager::Instance();
  // Once 1 has been stored, later launches with the same save skip the question.
  if (data.gameSettingUserData->AgressPolicy == 1) co_return;
  const Completion<> agreed;
  // The callback holds a copy of the completion that shares its state with the one awaited below,
  // so agreeing resumes this step.
  co_await UIManager::OpenView<UIPolicyView>({.cb = [agreed] { agreed.Complete(); }});
  co_await agreed.Wait();
  data.gameSettingUserData->AgressPolicy = 1;
  data.UpdatePersistGameSettingUserData();
}

Task<> Init::LoadRealAuth() {
  if (!StaticHelper::isOpenRealNameAuth) co_return;
  const Completion<> verified;
  // The record is written before the completion is set, so the routine resumes with the
  // verification already in the settings.
  const auto onMayPlay = [verified] {
    DebugLine("LoadRealAuth: callBack start");
    RecordVerification();
    DebugLine("LoadRealAuth: callBack end");
    verified.Complete();
  };
  AntiAddictionSystem& system = AntiAddictionSystem::Instance();
  system.InitAntiAddiction(onMayPlay, /*useTimeLimit=*/true, /*usePaymentLimit=*/false, /*showSwitchAccount=*/false);
  system.StartAntiAddiction(StaticHelper::uid);
  // After 10 seconds without an answer the retry view opens, and the check on each later tick
  // keeps a second one from stacking on it. The timer must be cancelled after the wait, or it
  // would open the view again during the later steps.
  Timer reminder = Timer::Every(this, kVerificationPatience, [] {
    if (!UIManager::GetSingletonView<UIRetryConfirmView>()) UIManager::ShowView<UIRetryConfirmView>();
  });
  co_await verified.Wait();
  reminder.Cancel();
  UIManager::CloseView<UIRetryConfirmView>();
}

Task<> Init::StartManagers() {
  UserDataManager& data = UserDataManager::Instance();
  data.init();
  ShowAndLog("UserDataManager Instance init OK");
  data.UpDataBySaveType();
  data.UpdataPreTime(data.isUpdataPreTime);
  AchievementManager::Instance().Initilize();
  ShowAndLog("AchievementManager Instance Initilize OK");
  co_await BabelTowerManager::Instance().Initialize();
}

Task<> Init::LoadBannedWords() {
  const auto words = co_await ResManager::LoadAssetAsync<TextAsset>("profanity");
  // A missing or empty list skips the filter's set-up and does not stop start-up.
  if (words && !words->Bytes().empty()) ProfanityFilter::Init(words->Bytes());
  lodingDetails->SetText("敏感词词库加载");
}

void Init::ShowAndLog(const std::string& status) {
  lodingDetails->SetText(status);
  StaticHelper::DebugGreen(status);
}

Task<> Init::StopWith(std::string title, std::string content) {
  ShowPop(std::move(title), std::move(content), PluginBridgeService::ExitGame);
  // Nothing else holds this completion, so it is never completed and the awaiting step stays
  // suspended while the pop-up is up. Callers rely on that and have no return after the call.
  co_await Completion<>().Wait();
}

}  // namespace yx
