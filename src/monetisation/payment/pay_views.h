#pragma once

#include "cloud/protocol/pay_records.h"
#include "framework/ui/ui.h"

namespace yx {

struct UIPayOptionsViewParam : UIViewParam {
  Action<PayChannel> onPaymentSelected;
};

class UIPayOptionsViewController : public UIController {
 public:
  Ref<Button> btnWeChatPay, btnAlipay;
  WIDGETS(UIController, btnWeChatPay, btnAlipay)
};

/// A sheet that slides up and asks how the player wants to pay.
class UIPayOptionsView : public UIViewOf<UIPayOptionsViewController, UIPayOptionsViewParam> {
 protected:
  void OnCreate() override;
  void OnShow() override;
  float OnShowAnimation() override;
  float OnCloseAnimation() override;

 private:
  void Choose(PayChannel channel, Action<PayChannel> report);
  float HiddenY() const;
  float Slide(float alpha, float y);
};

struct UIPayQRCodeViewParam : UIViewParam {
  std::string content;
  Action<> callback;
};

class UIPayQRCodeViewController : public UIController {
 public:
  Ref<Image> imgQRCode;
  Ref<Button> btnClose;
  WIDGETS(UIController, imgQRCode, btnClose)
};

/// Shows a payment link as a QR code, and closes once the player says that it has been paid.
class UIPayQRCodeView : public UIViewOf<UIPayQRCodeViewController, UIPayQRCodeViewParam> {
 protected:
  void OnShow() override;

 private:
  void AskWhetherPaid();
  void OnPaid();
};

}  // namespace yx
