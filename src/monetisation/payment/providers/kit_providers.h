#pragma once

#include <optional>

#include "monetisation/payment/providers/provider.h"

namespace yx::IAP {

struct WeChatMiniGameResultCode {
  static constexpr int Succ = 0, Failed = -1;
};
using ByteMiniGameResultCode = WeChatMiniGameResultCode;

/// A provider that has at most one purchase under way, whose result comes from a kit as a code.
class KitProvider : public IProvider {
 public:
  using IProvider::IProvider;

  /// Does nothing when no purchase is under way.
  void OnPayResult(int code);
  void Complete(const ClientTransaction& t) override;

 protected:
  void Begin(const Item& item, TransactionPtr t);
  /// An app may never report back. The backend knows whether the player paid, so a forgotten purchase is verified.
  void VerifyForgottenPurchase() { OnPayResult(0); }

 private:
  virtual bool IsCancellation(int code) const { return false; }
  virtual std::string FailureText(int code) const = 0;

  TransactionPtr mCurrent;
  std::optional<Item> mCurrentItem;
};

/// Pays through the WeChat app.
class WeChatSDKProvider : public Creatable<WeChatSDKProvider, KitProvider> {
 public:
  explicit WeChatSDKProvider(Config config);
  PayChannel GetPayChannel() const override { return PayChannel::WeChatPay; }
  std::string BeforeBuy(const ClientTransaction& t) override;
  void PurchaseItem(const Item& item, TransactionPtr t, const std::string& extraInfo) override;

 private:
  bool IsCancellation(int code) const override;
  std::string FailureText(int code) const override;
};

/// Pays through the Alipay app.
class AlipaySDKProvider : public Creatable<AlipaySDKProvider, KitProvider> {
 public:
  explicit AlipaySDKProvider(Config config);
  PayChannel GetPayChannel() const override { return PayChannel::Alipay; }
  void PurchaseItem(const Item& item, TransactionPtr t, const std::string& extraInfo) override;

 private:
  std::string FailureText(int code) const override;
};

/// Pays from the player's balance on the WeChat mini-game platform.
class IAPWaChatMinigameProvider : public Creatable<IAPWaChatMinigameProvider, KitProvider> {
 public:
  using Creatable::Creatable;
  PayChannel GetPayChannel() const override { return PayChannel::WeChatMinigamePay; }
  std::string BeforeBuy(const ClientTransaction& t) override;
  void PurchaseItem(const Item& item, TransactionPtr t, const std::string& extraInfo) override;
  void Verify(ClientTransaction& t) override { t.payload = BeforeBuy(t); }

 private:
  std::string FailureText(int code) const override;
};

/// Identifies the player to the other mini-game platform, which takes the payment itself.
class IAPByteMinigameProvider : public Creatable<IAPByteMinigameProvider, KitProvider> {
 public:
  using Creatable::Creatable;
  PayChannel GetPayChannel() const override { return PayChannel::ByteMinigamePay; }
  std::string BeforeBuy(const ClientTransaction& t) override;
  void Verify(ClientTransaction& t) override;

 private:
  std::string FailureText(int code) const override;
};

}  // namespace yx::IAP
