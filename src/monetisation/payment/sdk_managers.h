#pragma once

#include <optional>
#include <string>

#include "engine/core/delegate.h"
#include "engine/tasks/task.h"
#include "framework/core/singleton.h"

// The bridges to the native kits. Requests go out through `PaymentKit`; the kits answer by calling the handlers.
namespace yx {

namespace IAP {
struct ClientTransaction;
}

struct WeChatSDKResultCode {
  static constexpr int Succ = 0, PayFailed = -1, Cancel = -2, LoginReject = -4, WechatInstalledFailed = -8;
};

struct AlipaySDKResultCode {
  static constexpr int Succ = 0, Failed = 1;
};

/// Login and payment through the WeChat app.
class WeChatSDKManager : public MonoSingleton<WeChatSDKManager> {
 public:
  void OnSingletonInit() override;

  void WeChatInit(const std::string& appid, const std::string& universalLink);
  bool IsWeChatInstalled() const;
  void WeChatLogin();
  void WeChatPay(const std::string& appid, const std::string& partnerid, const std::string& prepayid,
                 const std::string& noncestr, const std::string& timestamp, const std::string& sign);

  void LoginCallback(std::string code);
  void WeChatPayCallback(const std::string& retCode);

  std::string weChatSDKCallObjName;
  /// Hears the player's openid, or nothing when the login did not succeed.
  Action<std::optional<std::string>> wechatLoginCallback;
  Action<int> wechatPayCallback;

 private:
  Task<> ExchangeLoginCode(std::string code);
};

/// Payment through the Alipay app.
class AlipaySDKManager : public MonoSingleton<AlipaySDKManager> {
 public:
  void OnSingletonInit() override;

  void Pay(const std::string& orderInfo);

  void AlipayCallback(const std::string& result);

  std::string _aliSDKCallObjName;
  Action<int> alipayCallback;
};

/// The platform store's in-app purchases.
class AppleSdkManager : public MonoSingleton<AppleSdkManager> {
 public:
  void Init(const std::string& userId);
  void IosPay(const std::string& offerId, const std::string& orderNo, const std::string& userId);
  /// Asks which of these product ids, joined by commas, the store sells.
  void Enumerate(const std::string& offersString);
  void Complete(const IAP::ClientTransaction& transaction);

  void OnIAPComplete(const std::string& ret);
  void OnIAPEnumerate(const std::string& ret);
  void OnIAPPurchaseCanceled(const std::string& ret);
  void OnIAPPurchaseFailed(const std::string& ret);
  void OnIAPFinalize(const std::string& ret);

  Action<const std::string&> iosPayCallback, iosEnumerateCallback;
};

}  // namespace yx
