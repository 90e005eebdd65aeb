/*
 * Passes payment and login requests to PaymentKit as a message name with text arguments, and turns
 * the kit's text answers into callbacks. Answers arrive in separate methods such as
 * WeChatPayCallback and OnIAPComplete, which call the handler stored in the manager. The providers
 * set theirs in their constructors, so that it is in place before a payment starts.
 */
#include "monetisation/payment/sdk_managers.h"

#include "cloud/service/cloud_service.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/number_parsing.h"
#include "framework/core/json_mapper.h"
#include "kits/payment/payment_kit.h"
#include "monetisation/payment/pay_setting.h"
#include "monetisation/payment/transaction.h"

namespace yx {

void WeChatSDKManager::OnSingletonInit() {
  weChatSDKCallObjName = GetNode()->Name();
  WeChatInit(PaySetting::Instance().wechatAppId, PaySetting::Instance().universalLink);
}

void WeChatSDKManager::WeChatInit(const std::string& appid, const std::string& universalLink) {
  PaymentKit::Instance().Send({"WeChatInit", {appid, universalLink}});
}

bool WeChatSDKManager::IsWeChatInstalled() const { return PaymentKit::Instance().weChatInstalled; }

void WeChatSDKManager::WeChatLogin() { PaymentKit::Instance().Send({"WeChatLogin"}); }

void WeChatSDKManager::WeChatPay(const std::string& appid, const std::string& partnerid, const std::string& prepayid,
                                 const std::string& noncestr, const std::string& timestamp, const std::string& sign) {
  // The arguments carry no names, so their order is what tells them apart.
  PaymentKit::Instance().Send({"WeChatPay", {appid, partnerid, prepayid, noncestr, timestamp, sign}});
}

void WeChatSDKManager::LoginCallback(std::string code) {
  // A refusal or a cancellation comes through the same parameter as the code, as one of these two
  // texts. They must be caught before the text is exchanged as a code.
  if (code == "用户拒绝授权" || code == "用户取消授权") return wechatLoginCallback(std::nullopt);
  Spawn(this, ExchangeLoginCode(std::move(code)));
}

Task<> WeChatSDKManager::ExchangeLoginCode(std::string code) {
  const WeChatSdkDataResp reply = co_await CloudService::GetWeChatSdkData(std::move(code));
  // An empty openid reaches the handler as nullopt, just like a refusal, so the handler has one
  // case for a failed login.
  wechatLoginCallback(reply.openid.empty() ? std::nullopt : std::optional(reply.openid));
}

void WeChatSDKManager::WeChatPayCallback(const std::string& retCode) {
  // Text that does not parse as an int counts as PayFailed, so the handler gets a code in either
  // case.
  wechatPayCallback(ParseExactly<int>(retCode).value_or(WeChatSDKResultCode::PayFailed));
}

void AlipaySDKManager::OnSingletonInit() { _aliSDKCallObjName = GetNode()->Name(); }

void AlipaySDKManager::Pay(const std::string& orderInfo) { PaymentKit::Instance().Send({"AlipayPay", {orderInfo}}); }

void AlipaySDKManager::AlipayCallback(const std::string& result) {
  // Only this exact text, which says that the payment succeeded, gives Succ. Any other result, a
  // cancellation included, is reported as Failed.
  alipayCallback(result == "支付成功" ? AlipaySDKResultCode::Succ : AlipaySDKResultCode::Failed);
}

void AppleSdkManager::Init(const std::string& userId) { PaymentKit::Instance().Send({"IosInit", {userId}}); }

void AppleSdkManager::IosPay(const std::string& offerId, const std::string& orderNo, const std::string& userId) {
  PaymentKit::Instance().Send({"IosPay", {offerId, orderNo, userId}});
}

void AppleSdkManager::Enumerate(const std::string& offersString) {
  PaymentKit::Instance().Send({"IosEnumerate", {offersString}});
}

void AppleSdkManager::Complete(const IAP::ClientTransaction& transaction) {
  Log::Info(Format("---Apple---Complete():服务器已经下发商品相应的东西transaction:{0}", transaction.transactionId));
}

void AppleSdkManager::OnIAPComplete(const std::string& ret) {
  // The receipt proves the purchase to whoever holds it, so it stays out of the log.
  Json report = Json::TryParse(ret).value_or(Json());
  report.Remove("receipt");
  // Text that is not a JSON object is logged as empty, since no receipt could be cut out of it.
  Log::Info(Format("---Apple---OnIAPComplete():iossdk购买完成 ret:{0}", report.IsObject() ? report.ToString() : ""));
  // The handler gets the full text, because the provider needs the receipt for the payload.
  iosPayCallback(ret);
}

void AppleSdkManager::OnIAPEnumerate(const std::string& ret) {
  Log::Info(Format("---Apple---OnIAPEnumerate():iossdk刷新商品列表ret:{0}", ret));
  iosEnumerateCallback(ret);
}

void AppleSdkManager::OnIAPPurchaseCanceled(const std::string& ret) {
  Log::Info(Format("---Apple---OnIAPPurchaseCanceled():iossdk购买取消ret:{0}", ret));
}

void AppleSdkManager::OnIAPPurchaseFailed(const std::string& ret) {
  Log::Info(Format("---Apple---OnIAPPurchaseFailed():iossdk购买失败ret:{0}", ret));
}

void AppleSdkManager::OnIAPFinalize(const std::string& ret) {
  Log::Info(Format("---Apple---OnIAPFinalize():iossdk订单完成ret:{0}", ret));
}

}  // namespace yx
