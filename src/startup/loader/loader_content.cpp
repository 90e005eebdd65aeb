/*
 * Updates the downloadable content, then loads the game scene behind a progress bar. CheckRes
 * repeats UpdateContent until it succeeds, starting again from the check each time, and EnterGame
 * brings in the scene; both draw on the loader's one slider and tip text. A failed load throws,
 * which Startup turns into the closing dialog.
 */
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/scene/world.h"
#include "framework/services/content/res_manager.h"
#include "startup/loader/loader.h"
#include "startup/loader/loader_setting.h"

namespace yx {
namespace {

constexpr int kFullPercent = 100;
constexpr int kScenePriority = 100;

}  // namespace

Task<> Loader::CheckRes() {
  ResManager::ProgressEvent = {this, [this](float fraction, const std::string& text) {
                                 _slider->fillAmount = fraction;
                                 _txtTips->SetText("资源更新: " + text);
                               }};
  while (!co_await UpdateContent()) co_await OfferRetry("资源更新失败，请检查网络环境是否正常！");
  co_await NextFrame();
}

Task<bool> Loader::UpdateContent() {
  _txtTips->SetText("正在检查资源");
  const ContentUpdate update = co_await ResManager::CheckUpdate();
  if (!update.isUpdate) co_return true;
  _slider->SetActive(true);
  if (Platform::Current().GetReachability() == Reachability::MobileData) {
    co_await Acknowledge("发现新资源，即将下载的资源大小为 " + update.size + "MB", "");
  }
  // The handler may outlive this coroutine, so it shares the flag instead of referring to a local.
  // The flag starts as false, so a download that reports nothing counts as failed.
  const auto succeeded = std::make_shared<bool>(false);
  ResManager::CompletionEvent = [succeeded](bool success) { *succeeded = success; };
  co_await ResManager::DownloadAssets(update.keys, /*showPercent=*/false);
  co_return *succeeded;
}

Task<> Loader::EnterGame() {
  // No figure until the load has made its first step: a "0%" would say that it is stuck before it has begun.
  _txtTips->SetText("初始化游戏中...");
  _slider->SetActive(true);
  _slider->fillAmount = 0;
  const SceneHandle load = ResManager::LoadSceneAsync(LoaderSetting::Instance().sceneAddressableName,
                                                      LoadSceneMode::Additive, false, kScenePriority);
  // The bar rises by one percent a frame, and never ahead of the load.
  for (int shown = 0; shown < kFullPercent || !load.IsDone();) {
    // With the load at 0.5 the bar climbs to 50 and waits there; a load that is done at once still
    // takes a hundred frames.
    if (shown < static_cast<int>(load.PercentComplete() * kFullPercent)) RefreshProgress(static_cast<float>(++shown));
    co_await NextFrame();
  }
  if (load.Status() == OperationStatus::Failed) throw std::runtime_error(load.Error());
  // From here the loader takes no taps, so the failure check comes first: the closing dialog needs
  // its button.
  _goEventSystem->Destroy();
  co_await load.Result().ActivateAsync();
}

void Loader::RefreshProgress(float value) {
  _slider->fillAmount = value / kFullPercent;
  _txtTips->SetText(Format("初始化游戏中...{0:.0f}%", value));
}

Task<> Loader::Unload() {
  World::Get().UnloadScene(kSceneName);
  co_await NextFrame();
}

}  // namespace yx
