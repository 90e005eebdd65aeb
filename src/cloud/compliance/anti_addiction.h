#pragma once

#include <functional>
#include <string>

#include "framework/core/singleton.h"

namespace yx {

/// Wraps the store's anti-addiction kit, and tells it when the player enters and leaves the game.
class AntiAddictionSystem : public MonoSingleton<AntiAddictionSystem> {
 public:
  /// The game's identifier at the store, from the settings.
  static const std::string& CLIENT_ID();

  /// `callback` runs each time the kit says that the user may play.
  void InitAntiAddiction(std::function<void()> callback, bool useTimeLimit, bool usePaymentLimit,
                         bool showSwitchAccount);
  void StartAntiAddiction(const std::string& userId);
  void EnterGame();
  void LeaveGame();
  void Logout();
  int GetUserAgeLimit() const;
  int GetUserRemainTime() const;

 private:
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
};

/// The loader's entry to play-time limits. The real check comes later, so here it lets start-up go on at once.
class AntiAddictionService : public MonoSingleton<AntiAddictionService> {
 public:
  void Startup(const std::string& userIdentifier, bool isTapLogin, const std::function<void()>& startGame) {
    if (startGame) startGame();
  }
  float RemainingTime() const { return 0; }
};

}  // namespace yx
