/*
 * Carries the interface over to the game scene in a fixed order. The canvas stays in overlay mode
 * while the safe area is fitted and the archive starts, and `OnStart` runs in camera mode. The
 * loader is unloaded last, after its user ID has been read.
 */
#include "startup/entry/game_entry.h"

#include "framework/ui/ui_manager.h"
#include "startup/loader/loader.h"
#include "startup/scenes.h"
#include "startup/storage/storage_manager.h"

namespace yx {

Task<> GameEntry::Enter() {
  UIManager::Instance().SwitchCanvasRenderMode(RenderMode::ScreenSpaceOverlay);
  FitToSafeArea(UIManager::Instance().SafeAreaRT, "GameEntry");
  if (!enableOldStorage) {
    const int userId = Loader::Info().userId;
    co_await StorageManager::Startup(std::to_string(userId), userId, /*autoSyncCloud=*/true, uploadDataInterval);
  }
  UIManager::Instance().SwitchCanvasRenderMode(RenderMode::ScreenSpaceCamera);
  co_await OnStart();
  Spawn(kApplication, Loader::Unload());
}

}  // namespace yx
