/*
 * Turns each call into one static call of `UIManager`, so nothing is kept here between opening and
 * closing. An opening task awaits the manager's, so a failure reaches whoever awaits it, while a
 * closing call drops the answer whether there was such a view.
 */
#include "framework/ui/ui_manager_extension.h"

#include "framework/ui/dialogs/wait_views.h"
#include "framework/ui/ui_manager.h"

namespace yx {
namespace {

/// It lives in a higher layer.
constexpr char kSettingView[] = "UISettingView";

}  // namespace

Task<> UIManagerExtension::ShowAlert(UIAlertViewParam param) {
  co_await UIManager::OpenView<UIAlertView>(std::move(param));
}

void UIManagerExtension::CloseAlert() { UIManager::CloseView<UIAlertView>(); }

Task<> UIManagerExtension::ShowMessage(UIMessageViewParam param) {
  co_await UIManager::OpenView<UIMessageView>(std::move(param));
}

void UIManagerExtension::CloseMessage() { UIManager::CloseView<UIMessageView>(); }

// Named by text, which the compiler cannot check against the class.
Task<> UIManagerExtension::ShowSetting() { co_await UIManager::OpenView(kSettingView); }

void UIManagerExtension::CloseSetting() { UIManager::CloseView(kSettingView); }

Task<> UIManagerExtension::ShowWait(float duration) {
  co_await UIManager::OpenView<Tarn::Game::UI::UIWaitView>({.duration = duration});
}

void UIManagerExtension::CloseWait() { UIManager::CloseView<Tarn::Game::UI::UIWaitView>(); }

}  // namespace yx
