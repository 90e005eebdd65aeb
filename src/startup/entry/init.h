#pragma once

#include <string>

#include "cloud/protocol/web_game_records.h"
#include "engine/tasks/task.h"
#include "engine/widgets/widgets.h"

namespace yx {

/// The second phase of start-up: tables, save, consent, account and version, then the game's managers, and at last the
/// loading screen.
class Init : public Component {
 public:
  WIDGETS(Component, dtHealthAni, lodingDetails)

  /// Compares this build with `StaticHelper::versionInfoServer`.
  static web::stateUpdate CheckGameVersion();
  /// Whether the backend leaves a function on for this channel and version. Throws when it cannot be asked.
  static Task<bool> IsUnlockFunction(int funcId, std::string channel, std::string version);

  Ref<CanvasGroup> dtHealthAni;  ///< The health notice.
  Ref<Text> lodingDetails;       ///< The status line.

 protected:
  void Start() override { Spawn(this, Run()); }

 private:
  // The routine, and its steps on the device (init.cpp).
  Task<> Run();
  Task<> RunSteps();
  Task<> ShowHealthNotice();
  Task<> LoadTables();
  Task<> LoadSave();
  Task<> AgressPolicy();
  Task<> LoadRealAuth();
  Task<> StartManagers();
  Task<> LoadBannedWords();
  void ShowAndLog(const std::string& status);
  /// Never ends: its pop-up quits.
  static Task<> StopWith(std::string title, std::string content);

  // The steps that ask the backend (init_cloud.cpp).
  static Task<> AnchorGameplayClock();
  static Task<> CreateOrGetAccount();
  static Task<> GetGameSetting();
  static Task<> GetServerVersionInfo();
  static Task<> OfferUpdate();
  static Task<> IsOpenExchangeCode();
};

}  // namespace yx
