/*
 * Answers questions about the install through the Android helper and the engine, and draws QR
 * codes as textures. For a code, libqrencode lays out the grid of modules, and the loops below
 * paint each module as a square of pixels inside a white border.
 */
#include "cloud/platform/plugin_bridge_service.h"

#include <qrencode.h>

#include "engine/assets/texture.h"
#include "engine/engine.h"
#include "engine/ui/screen.h"
#include "kits/android/android_util.h"

namespace yx {
namespace {

constexpr int kQuietModules = 4;
constexpr int kSmallestVersionThatFits = 0;

}  // namespace

GameChannel PluginBridgeService::GetChannel() { return ParseGameChannel(AndroidUtil::Instance().getChannel()); }

std::string PluginBridgeService::GetVersion() { return std::string(Engine::ApplicationVersion()); }

Rect PluginBridgeService::GetSafeArea() { return Screen::SafeArea(); }

void PluginBridgeService::ExitGame() { Engine::Current().RequestQuit(); }

bool PluginBridgeService::JoinQQGroup(const std::string& key, const std::string& uid) {
  return AndroidUtil::Instance().joinQQGroup(key);
}

std::shared_ptr<Texture> PluginBridgeService::GenQRCode(const std::string& content, int pixelsPerModule,
                                                        QRErrorCorrection level) {
  // The library allocates the code, so the pointer carries its release function, which also runs
  // when the check below throws.
  const std::unique_ptr<QRcode, void (*)(QRcode*)> code(
      QRcode_encodeString(content.c_str(), kSmallestVersionThatFits, static_cast<QRecLevel>(level), QR_MODE_8, true),
      QRcode_free);
  if (!code || pixelsPerModule < 1) throw std::invalid_argument("cannot draw this QR code");

  const auto is_dark = [&code](int column, int row) {
    // Modules outside the grid count as light, which paints the border without a case of its own.
    // Only the lowest bit of a module's byte says whether it is dark.
    return column >= 0 && row >= 0 && column < code->width && row < code->width &&
           (code->data[row * code->width + column] & 1);
  };
  // The border lies on both sides: a code 21 modules wide at 10 pixels each gives (21 + 8) * 10 =
  // 290.
  const int side = (code->width + 2 * kQuietModules) * pixelsPerModule;
  std::vector<Color32> pixels;
  pixels.reserve(static_cast<size_t>(side) * side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // At 10 pixels a module, x = 39 falls in column 3 - 4 = -1, still border, and x = 40 starts
      // column 0.
      const uint8_t shade = is_dark(x / pixelsPerModule - kQuietModules, y / pixelsPerModule - kQuietModules) ? 0 : 255;
      pixels.push_back({shade, shade, shade, 255});
    }
  }
  auto texture = std::make_shared<Texture>(side, side, std::move(pixels));
  // Smoothing would blur the edges between modules when the texture is scaled.
  texture->smooth = false;
  return texture;
}

Task<std::pair<bool, std::string>> PluginBridgeService::SensitiveWordCheck(std::string content, std::string openid) {
  co_await NextFrame();
  co_return {true, ""};
}

void PluginBridgeService::CreateWXGameClubButton(Vector3 worldPos, Vector2 size) {
  CreateWXGameClubButton(Screen::WorldToScreen({worldPos.x, worldPos.y}), size);
}

}  // namespace yx
