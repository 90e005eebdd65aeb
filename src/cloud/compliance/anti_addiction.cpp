/*
 * Passes the game's calls on to the anti-addiction kit and turns the kit's message codes into game
 * actions. `InitAntiAddiction` gives the kit a handler that holds the callback; when the kit
 * reports that play is allowed, the handler enters the game and then runs it. Pausing and resuming
 * the application leave and enter the game in the kit, and quitting logs the user out.
 */
#include "cloud/compliance/anti_addiction.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "framework/services/settings/settings.h"
#include "framework/ui/ui_manager.h"
#include "game/model/static_helper.h"
#include "kits/anti_addiction/anti_addiction_kit.h"

namespace yx {
namespace {

struct AntiAddictionSetting {
  std::string clientId;

  RECORD_FIELDS(clientId)
};

AntiAddictionKit& Kit() { return AntiAddictionKit::Instance(); }

void OnKitMessage(int code, const std::function<void()>& onMayPlay) {
  StaticHelper::DebugGreen(Format("AntiAddictionCode: {0}", code));
  if (code == AntiAddictionKit::kMayPlay) {
    Kit().EnterGame();
    // The kit has been told of the entry by the time the callback runs, and an empty callback is
    // skipped. Codes other than the two handled here are only logged.
    if (onMayPlay) onMayPlay();
  } else if (code == AntiAddictionKit::kVerificationClosed) {
    UIManager::ShowView("UIRetryConfirmView");
  }
}

}  // namespace

const std::string& AntiAddictionSystem::CLIENT_ID() {
  return LoadSetting<AntiAddictionSetting>("AntiAddictionSetting").clientId;
}

void AntiAddictionSystem::InitAntiAddiction(std::function<void()> callback, bool useTimeLimit, bool usePaymentLimit,
                                            bool showSwitchAccount) {
  // The handler holds its own copy of the callback, so it can still run it after this call has
  // returned.
  Kit().Init({CLIENT_ID(), useTimeLimit, usePaymentLimit, showSwitchAccount,
              [callback](int code) { OnKitMessage(code, callback); }, Log::Error});
}

void AntiAddictionSystem::StartAntiAddiction(const std::string& userId) {
  Kit().Startup(userId, /*isStoreLogin=*/false);
}
void AntiAddictionSystem::EnterGame() { Kit().EnterGame(); }
void AntiAddictionSystem::LeaveGame() { Kit().LeaveGame(); }
void AntiAddictionSystem::Logout() { Kit().Logout(); }
int AntiAddictionSystem::GetUserAgeLimit() const { return Kit().CurrentUserAgeLimit(); }
int AntiAddictionSystem::GetUserRemainTime() const { return Kit().CurrentUserRemainTime(); }

void AntiAddictionSystem::OnApplicationPause(bool paused) { paused ? LeaveGame() : EnterGame(); }

void AntiAddictionSystem::OnApplicationQuit() {
  MonoSingleton::OnApplicationQuit();
  Logout();
}

}  // namespace yx
