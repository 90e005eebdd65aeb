#pragma once

#include "framework/ui/dialogs/alert_view.h"
#include "framework/ui/dialogs/message_view.h"

namespace yx {

/// Opens and closes the framework's ready-made views. Each task completes when its view has been shown, not when the
/// player answers; await it or give it to `Spawn`.
class UIManagerExtension {
 public:
  static Task<> ShowAlert(UIAlertViewParam param);
  static void CloseAlert();
  static Task<> ShowMessage(UIMessageViewParam param);
  static void CloseMessage();
  static Task<> ShowSetting();
  static void CloseSetting();
  /// A busy mark that closes itself after `duration` seconds; at 0 or below it stays until `CloseWait`.
  static Task<> ShowWait(float duration);
  static void CloseWait();
};

}  // namespace yx
