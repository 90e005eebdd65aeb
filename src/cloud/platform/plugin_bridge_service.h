#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "cloud/protocol/game_channel.h"
#include "engine/core/geometry.h"
#include "engine/tasks/task.h"
#include "framework/core/singleton.h"

namespace yx {

class Texture;

/// How much of a QR code may be lost before it cannot be read, from least to most.
enum class QRErrorCorrection { L = 0, M = 1, Q = 2, H = 3 };

/// The one place where the game asks for facts about the install, and for features that only some platforms have.
/// Those that this build lacks do nothing, so their callers need not know.
class PluginBridgeService : public MonoSingleton<PluginBridgeService> {
 public:
  static GameChannel GetChannel();
  /// The backend knows this build by the platform whose rules it follows.
  static GamePlatform GetPlatform() { return GamePlatform::Android; }
  static std::string GetVersion();
  static Rect GetSafeArea();
  static void ExitGame();
  static std::string GameId() { return ""; }

  /// False when the QQ app is missing or too old.
  static bool JoinQQGroup(const std::string& key, const std::string& uid);
  /// Black on white, with its quiet zone. Throws when the content does not fit any QR code.
  static std::shared_ptr<Texture> GenQRCode(const std::string& content, int pixelsPerModule, QRErrorCorrection level);
  /// Whether the text may be shown, and why not. Every text passes, on the next frame.
  static Task<std::pair<bool, std::string>> SensitiveWordCheck(std::string content, std::string openid);

  static void InitBugly(const std::string& userId) {}
  static void OpenCustomerServiceConversation() {}
  static void CreateWXGameClubButton(Vector3 worldPos, Vector2 size);
  static void CreateWXGameClubButton(Vector2 screenPoint, Vector2 size) {}
  static void ShowWXGameClubButton() {}
  static void HideWXGameClubButton() {}
  static void DestroyWXGameClubButton() {}
  static bool SupportRecord() { return false; }
  static void StartRecord(const std::function<void()>& onShareSuccess, int maxRecordTimeSec) {}
  static void StopRecord(const std::function<void()>& onShareSuccess) {}
};

}  // namespace yx
