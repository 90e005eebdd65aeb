/*
 * Sets up what a launch needs, then starts the loader scene. The backend's address is replaced
 * before the cloud is installed, and the types and the save failure notice are in place before the
 * first scene runs.
 */
#include "startup/start_game.h"

#include "cloud/client/service_setting.h"
#include "framework/services/content/sprite_atlas_binding_manager.h"
#include "monetisation/monetisation_setup.h"
#include "startup/cloud_setup.h"
#include "startup/game_types.h"
#include "startup/saves/save_failure_notice.h"
#include "startup/scenes.h"

namespace yx {

void StartGame(const LaunchOptions& options) {
  TapTapServiceSetting* backend = TapTapServiceSetting::Instance();
  if (backend && !options.cloudUrl.empty()) backend->URL = options.cloudUrl;
  SpriteAtlasBindingManager::OnInitialized();
  RegisterGameTypes();
  InstallSaveFailureNotice();
  InstallCloud();
  InstallAdsAndAnalytics();
  StartLoaderScene();
}

}  // namespace yx
