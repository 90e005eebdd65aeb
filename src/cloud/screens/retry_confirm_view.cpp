/*
 * Starts the anti-addiction check again for the uid held at the tap, then closes; the other button
 * exits the game.
 */
#include "cloud/screens/retry_confirm_view.h"

#include "cloud/compliance/anti_addiction.h"
#include "cloud/platform/plugin_bridge_service.h"
#include "game/model/static_helper.h"

namespace yx {

void UIRetryConfirmView::OnShow() {
  Ui().btnContinue->onClick.SetListener([this] {
    AntiAddictionSystem::Instance().StartAntiAddiction(StaticHelper::uid);
    Close();
  });
  Ui().btnGiveUp->onClick.SetListener(PluginBridgeService::ExitGame);
}

}  // namespace yx
