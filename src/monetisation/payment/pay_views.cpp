/*
 * Two payment dialogs. `UIPayOptionsView` slides in from below, lets the player pick a channel,
 * sets that provider and reports the choice. `UIPayQRCodeView` shows a payment code, and its close
 * button leads through a question to the caller's callback.
 */
#include "monetisation/payment/pay_views.h"

#include "cloud/platform/plugin_bridge_service.h"
#include "engine/assets/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "framework/ui/dialogs/alert_view.h"
#include "framework/ui/ui_manager_extension.h"
#include "monetisation/payment/payment_manager.h"

namespace yx {
namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kHiddenMargin = 100;
constexpr int kPixelsPerModule = 16;

}  // namespace

void UIPayOptionsView::OnCreate() {
  for (Node* child : TakeAnimatedChildren()) child->SetAnchoredPosition({child->AnchoredPosition().x, HiddenY()});
}

void UIPayOptionsView::OnShow() {
  const Action<PayChannel> report = Args().onPaymentSelected;
  Ui().btnWeChatPay->onClick.SetListener([this, report] { Choose(PayChannel::WeChatPay, report); });
  Ui().btnAlipay->onClick.SetListener([this, report] { Choose(PayChannel::Alipay, report); });
}

// Both listeners go first, so that a second tap during the closing slide can't choose again. The
// provider is changed before `report`, whose receiver can then rely on it.
void UIPayOptionsView::Choose(PayChannel channel, Action<PayChannel> report) {
  Ui().btnWeChatPay->onClick.RemoveAllListeners();
  Ui().btnAlipay->onClick.RemoveAllListeners();
  Close();
  IAP::PaymentManager::Instance().ChangeProvider(channel);
  report(channel);
}

float UIPayOptionsView::OnShowAnimation() { return Slide(1, 0); }

float UIPayOptionsView::OnCloseAnimation() { return Slide(0, HiddenY()); }

// Below the resting place at 0 by the view's height and a margin: a height of 400 gives -500.
float UIPayOptionsView::HiddenY() const { return -(ViewObject->Size().y + kHiddenMargin); }

float UIPayOptionsView::Slide(float alpha, float y) {
  // Ends a fade still running, so that opening and closing don't pull the alpha both ways.
  Tween::KillAll(Ui().canvasGroup);
  Tween::Fade(Ui().canvasGroup, alpha, kSlideSeconds).SetClock(Clock::Real);
  for (Node* child : TakeAnimatedChildren()) {
    Tween::MoveAnchored(child, {child->AnchoredPosition().x, y}, kSlideSeconds).SetClock(Clock::Real);
  }
  return kSlideSeconds;
}

void UIPayQRCodeView::OnShow() {
  Ui().imgQRCode->SetSprite(
      std::make_shared<Sprite>(PluginBridgeService::GenQRCode(Args().content, kPixelsPerModule, QRErrorCorrection::Q)));
  Ui().btnClose->onClick.SetListener({this, &UIPayQRCodeView::AskWhetherPaid});
}

// The close button only asks. Without a confirmation, nothing here closes the view.
void UIPayQRCodeView::AskWhetherPaid() {
  Spawn(this, UIManagerExtension::ShowAlert(
                  {.content = "是否已截图且支付成功", .btnConfirmCallback = {this, &UIPayQRCodeView::OnPaid}}));
}

void UIPayQRCodeView::OnPaid() {
  // Copied before `Close`, so the call doesn't depend on the closed view's arguments.
  const Action<> callback = Args().callback;
  Close();
  callback();
}

}  // namespace yx
