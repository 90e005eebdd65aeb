/*
 * Fills a UIToastParam with one fixed set of timings and offsets and hands it to UIManager; the
 * clipboard helper goes through the same function, so its message looks the same.
 */
#include "game/model/game_toast.h"

#include "engine/platform/platform.h"
#include "framework/ui/ui_manager.h"

namespace yx {

void ShowGameToast(const std::string& content) {
  UIToastParam toast;
  toast.content = content;
  toast.fadeinOffset = 300;
  toast.fadeoutDuration = 0.4f;
  toast.fadeoutOffset = 300;
  toast.stay = 0.3f;
  UIManager::ShowToast(std::move(toast));
}

void CopyAndToast(const std::string& text) {
  if (text.empty()) return;
  Platform::Current().SetClipboard(text);
  ShowGameToast("复制成功");
}

}  // namespace yx
