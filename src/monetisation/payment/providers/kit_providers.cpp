/*
 * Carries out purchases whose result is a number. Where a provider overrides PurchaseItem, it
 * calls Begin to remember the purchase, then reads the backend's order data from JSON and acts on
 * it. The result goes through OnPayResult, which sends a success to verification and reports a
 * cancellation or a failure. The current purchase is shared state, held until Complete is called
 * with its id or the next Begin replaces it.
 */
#include "monetisation/payment/providers/kit_providers.h"

#include "cloud/client/service_setting.h"
#include "cloud/platform/plugin_bridge_service.h"
#include "framework/core/extensions/string_extension.h"
#include "framework/core/json_mapper.h"
#include "monetisation/payment/providers/provider_records.h"
#include "monetisation/payment/sdk_managers.h"

namespace yx::IAP {

void KitProvider::Begin(const Item& item, TransactionPtr t) {
  mCurrent = std::move(t);
  mCurrentItem = item;
}

void KitProvider::OnPayResult(int code) {
  // The copy keeps the transaction alive, since Complete clears mCurrent before the callbacks
  // below use it.
  const TransactionPtr t = mCurrent;
  if (!t) return;
  // After a success mCurrent stays set, and the manager's call to Complete clears it once the
  // transaction is settled.
  if (code == 0 && config_.Verify) return config_.Verify(t);
  // Cleared first: whoever hears of the failure may start the next purchase.
  Complete(*t);
  if (IsCancellation(code)) return config_.OnPurchaseCanceled(t);
  // A code of 0 gets here only without a Verify handler and is no failure, so it is not reported
  // as one.
  if (code != 0) config_.OnPurchaseFailed(FailureText(code), t);
}

void KitProvider::Complete(const ClientTransaction& t) {
  // An earlier purchase that completes late must not make the present one's result go unheard.
  if (!mCurrent || mCurrent->transactionId != t.transactionId) return;
  mCurrent = nullptr;
  mCurrentItem.reset();
}

WeChatSDKProvider::WeChatSDKProvider(Config config) : Creatable(std::move(config)) {
  WeChatSDKManager::Instance().wechatPayCallback = {this, &KitProvider::OnPayResult};
}

std::string WeChatSDKProvider::BeforeBuy(const ClientTransaction& t) {
  return JsonMapper::ToJson(WeChatClientExtraInfo{config_.openID, "app"});
}

void WeChatSDKProvider::PurchaseItem(const Item& item, TransactionPtr t, const std::string& extraInfo) {
  // Must come before Begin, which overwrites mCurrent. If A got no answer and B starts, A goes to
  // verification first; when A completes later, its id differs from B's and B stays current.
  VerifyForgottenPurchase();
  Begin(item, std::move(t));
  const auto order = JsonMapper::TryToObject<WeChatOrderData>(extraInfo);
  // OnPayResult ignores a code while no purchase is current, so this failure is heard only because
  // Begin has already run.
  if (!order) return OnPayResult(WeChatSDKResultCode::PayFailed);
  WeChatSDKManager::Instance().WeChatPay(order->appid, order->partnerid, order->prepayid, order->noncestr,
                                         order->timestamp, order->sign);
}

bool WeChatSDKProvider::IsCancellation(int code) const { return code == WeChatSDKResultCode::Cancel; }

std::string WeChatSDKProvider::FailureText(int code) const {
  if (code == WeChatSDKResultCode::PayFailed) return "Error Code From Wechat SDK——WeChatSDKResultCode.PayFailed";
  if (code == WeChatSDKResultCode::WechatInstalledFailed)
    return "Error Code From Wechat SDK——WeChatSDKResultCode.WechatInstalledFailed";
  return "Error Code From Wechat SDK";
}

AlipaySDKProvider::AlipaySDKProvider(Config config) : Creatable(std::move(config)) {
  AlipaySDKManager::Instance().alipayCallback = {this, &KitProvider::OnPayResult};
}

void AlipaySDKProvider::PurchaseItem(const Item& item, TransactionPtr t, const std::string& extraInfo) {
  VerifyForgottenPurchase();
  Begin(item, std::move(t));
  // Without order data nothing is sent to the kit. The purchase stays current, and the next
  // PurchaseItem has it verified.
  if (StringExtension::IsNullOrEmptyOrWhiteSpace(extraInfo)) return;
  const auto order = JsonMapper::TryToObject<AlipayServerExtraInfo>(extraInfo);
  if (!order) return OnPayResult(AlipaySDKResultCode::Failed);
  AlipaySDKManager::Instance().Pay(order->orderInfo);
}

std::string AlipaySDKProvider::FailureText(int code) const {
  return code == AlipaySDKResultCode::Failed ? "Error Code From Alipay SDK——AlipaySDKResultCode.Failed"
                                             : "Error Code From Alipay SDK";
}

std::string IAPWaChatMinigameProvider::BeforeBuy(const ClientTransaction& t) {
  return JsonMapper::ToJson(WeChatMinigameClientExtraInfo{config_.openID, TapTapServiceSetting::Require().dummyName});
}

void IAPWaChatMinigameProvider::PurchaseItem(const Item& item, TransactionPtr t, const std::string& extraInfo) {
  Begin(item, std::move(t));
  const auto balance = JsonMapper::TryToObject<WeChatMinigameServerExtraInfo>(extraInfo);
  if (!balance) return OnPayResult(WeChatMiniGameResultCode::Failed);
  // No kit is called here: a sufficient balance leads straight to verification, and otherwise the
  // purchase stays current without a result.
  if (balance->isEnough) OnPayResult(WeChatMiniGameResultCode::Succ);
}

std::string IAPWaChatMinigameProvider::FailureText(int code) const {
  return code == WeChatMiniGameResultCode::Failed ? "Error Code From Wechat SDK——WeChatMiniGameResultCode.Failed"
                                                  : "Error Code From Wechat SDK";
}

std::string IAPByteMinigameProvider::BeforeBuy(const ClientTransaction& t) {
  // Only Android sends the openID. Elsewhere the order gets an empty text, and Verify leaves the
  // payload alone.
  if (PluginBridgeService::GetPlatform() != GamePlatform::Android) return "";
  return JsonMapper::ToJson(ByteMinigameClientExtraInfo{config_.openID});
}

void IAPByteMinigameProvider::Verify(ClientTransaction& t) {
  if (PluginBridgeService::GetPlatform() == GamePlatform::Android) t.payload = BeforeBuy(t);
}

std::string IAPByteMinigameProvider::FailureText(int code) const {
  return code == ByteMiniGameResultCode::Failed ? "Error Code From Byte SDK——ByteMiniGameResultCode.Failed"
                                                : "Error Code From Byte SDK";
}

}  // namespace yx::IAP
