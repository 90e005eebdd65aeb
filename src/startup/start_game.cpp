#include "startup/start_game.h"

#include "cloud/client/service_setting.h"
#include "monetisation/monetisation_setup.h"
#include "startup/cloud_setup.h"
#include "startup/game_types.h"
#include "startup/scenes.h"

namespace yx {

void StartGame(const LaunchOptions& options) {
  TapTapServiceSetting* backend = TapTapServiceSetting::Instance();
  if (backend && !options.cloudUrl.empty()) backend->URL = options.cloudUrl;
  RegisterGameTypes();
  InstallCloud();
  InstallAdsAndAnalytics();
  StartLoaderScene();
}

}  // namespace yx
