/*
 * Drives a purchase from a listed product to its reward. UpdateProducts fills Payouts from the
 * backend and lets the providers drop what they cannot sell; PurchaseOffer picks from that list
 * and opens an order, which goes to the provider of its channel. Provider reports and recovered
 * orders meet in OnVerify, which admits one routine per transaction id, and Settle then moves the
 * transaction on by the status that the backend returns. Outcomes leave through the global event
 * system as PurchaseStatusEvent and GetRewardEvent. Initialize has to come first, since it creates
 * the _iapManager that purchases and verification go through.
 */
#include "monetisation/payment/payment_manager.h"

#include "cloud/platform/plugin_bridge_service.h"
#include "cloud/service/cloud_service.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "framework/core/events/type_event_system.h"
#include "monetisation/analytics/analytics_service.h"

namespace yx::IAP {
namespace {

/// Takes the transaction's new state from a reply that succeeded.
bool Adopt(ClientTransaction& t, const TransactionResp& reply) {
  // On false the old transactionInfo stays, so the status checks in Settle still see the state
  // from before the call.
  if (!reply.IsSuccess() || !reply.transactionInfo) return false;
  t.transactionInfo = reply.transactionInfo;
  return true;
}

void ReportPayment(const TransactionInfo& info) {
  // Analytics that fail must not keep a paid order from completing.
  try {
    AnalyticsService::Instance().TrackPay({.payAmount = info.cents,
                                           .orderId = info.id,
                                           .payReason = info.packageId,
                                           .payChannel = info.channel,
                                           .quantity = 1});
  } catch (const std::exception& error) {
    Log::Error(error.what());
  }
}

}  // namespace

void PaymentManager::Initialize(std::string userID, std::string openID) {
  Payouts.clear();
  _transactions.clear();
  if (_iapManager) return;
  _iapManager.emplace(Config{.userID = std::move(userID),
                             .openID = std::move(openID),
                             .OnEnumerate = {this, &PaymentManager::OnEnumerate},
                             .OnPurchaseCanceled = {this, &PaymentManager::OnPurchaseCanceled},
                             .OnPurchaseFailed = {this, &PaymentManager::OnPurchaseFailed},
                             .Verify = {this, &PaymentManager::OnVerify}});
}

Task<bool> PaymentManager::UpdateProducts() {
  if (!_iapManager) co_return false;
  const GetAllProductsResp reply = co_await CloudService::GetAllProducts({});
  if (!reply.IsSuccess()) co_return false;
  Payouts.clear();
  for (const ProductInfo& info : reply.infos) Payouts.push_back(Item::From(info));
  // The providers get the member itself, not a copy, because one of them may mark the items only
  // when its store answers later.
  _iapManager->Enumerate(Payouts);
  co_return true;
}

void PaymentManager::OnEnumerate() {
  std::erase_if(Payouts, [](const Item& item) { return !item.valid; });
}

void PaymentManager::ChangeProvider(PayChannel payway) {
  if (_iapManager) _iapManager->ChangeProvider(payway);
}

void PaymentManager::PurchaseOffer(int userId, const std::string& productId, std::string packageId, std::string rewards,
                                   int price) {
  const auto listed = std::ranges::find_if(
      Payouts, [&](const Item& item) { return item.productId == productId && item.cents == price; });
  // Product and price must both match, so a product listed at 600 cents and asked for at 500 buys
  // nothing.
  if (listed == Payouts.end()) return;
  Item item = listed->Clone();
  item.packageId = std::move(packageId);
  item.rewards = std::move(rewards);
  PurchaseOffer(userId, std::move(item));
}

void PaymentManager::PurchaseOffer(int userId, Item item) {
  if (_iapManager) Spawn(this, Purchase(userId, std::move(item)));
}

Task<> PaymentManager::Purchase(int userId, Item item) {
  // The channel is fixed here, so a ChangeProvider during the await affects later purchases and
  // not this one.
  const auto t = std::make_shared<ClientTransaction>(
      ClientTransaction{.userId = userId, .channel = _iapManager->ProviderChannel()});
  const BuyProductResp reply = co_await CloudService::BuyProduct({.userId = userId,
                                                                  .productId = item.productId,
                                                                  .packageId = item.packageId,
                                                                  .cents = item.cents,
                                                                  .channel = t->channel,
                                                                  .gameChannel = PluginBridgeService::GetChannel(),
                                                                  .rewards = item.rewards,
                                                                  .extraInfo = _iapManager->BeforeBuy(*t),
                                                                  .platform = PluginBridgeService::GetPlatform()});
  if (!reply.IsSuccess() || !reply.transactionInfo) {
    Log::Error(Format("ErrorCode: {0}  ErrorMessage: {1}", EnumName(reply.errorCode), reply.errorMessage));
    co_return;
  }
  // The id and the info must be in place before the event and the provider call, because a
  // provider may report at once and OnVerify tells transactions apart by id.
  t->transactionId = reply.transactionInfo->id;
  t->transactionInfo = reply.transactionInfo;
  TypeEventSystem::Global().Send(PurchaseStatusEvent{t});
  _iapManager->PurchaseItem(item, t, reply.extraInfo);
}

// The transaction may be null, as AppleProvider passes none, so listeners of PurchaseStatusEvent
// have to check it.
void PaymentManager::OnPurchaseFailed(const std::string& error, TransactionPtr t) {
  TypeEventSystem::Global().Send(PurchaseStatusEvent{std::move(t)});
}

void PaymentManager::OnPurchaseCanceled(TransactionPtr t) {
  TypeEventSystem::Global().Send(PurchaseStatusEvent{std::move(t)});
}

void PaymentManager::RecoverUnfinishTransaction(int userId) {
  if (_iapManager) Spawn(this, Recover(userId));
}

Task<> PaymentManager::Recover(int userId) {
  const GetAllPayTransactionResp reply = co_await CloudService::GetAllPayTransaction({userId});
  if (!reply.IsSuccess()) co_return;
  for (const TransactionInfo& info : reply.transactions) {
    // The info is already filled in, so Settle goes on from its status instead of fetching it.
    OnVerify(std::make_shared<ClientTransaction>(
        ClientTransaction{.userId = userId, .transactionId = info.id, .transactionInfo = info}));
  }
}

void PaymentManager::OnVerify(TransactionPtr t) {
  // A provider may report the same purchase twice, and recovery may find one that is still being
  // settled. The second arrival ends here, so its reward is not asked for twice.
  if (std::ranges::find(_transactions, t->transactionId, &ClientTransaction::transactionId) != _transactions.end())
    return;
  _transactions.push_back(t);
  Verify(std::move(t));
}

void PaymentManager::VerifyPayout(ClientTransaction& clientTransaction) {
  if (_iapManager) _iapManager->Verify(clientTransaction);
}

void PaymentManager::Verify(TransactionPtr clientTransaction) {
  if (_iapManager && clientTransaction) Spawn(this, Settle(std::move(clientTransaction)));
}

// Walks the status from Create through Pay and SendReward to Complete. Each step checks the status
// anew, so a transaction recovered at SendReward goes straight to the report and CompletePay. If a
// call fails, the status stays and the later steps are skipped.
Task<> PaymentManager::Settle(TransactionPtr t) {
  // These two early ends leave the transaction pending, so that it is not tried again in this launch.
  if (!t->transactionInfo && !Adopt(*t, co_await CloudService::GetUserPayTransaction({t->userId, t->transactionId})))
    co_return;
  if (!co_await VerifyWithRetries(t)) co_return;

  if (t->HasStatus(TransactionStatus::Pay) && Adopt(*t, co_await CloudService::DoReward({t->transactionId}))) {
    SendReward(*t, *t->transactionInfo);
  }
  if (t->HasStatus(TransactionStatus::SendReward)) {
    ReportPayment(*t->transactionInfo);
    Adopt(*t, co_await CloudService::CompletePay({t->transactionId}));
  }
  if (t->HasStatus(TransactionStatus::Complete)) _iapManager->Complete(*t);
  // Also reached when a step failed or the retries ran out, which frees the id for a later
  // OnVerify.
  std::erase(_transactions, t);
}

// Returns true also when the retries run out. The status is then still Create, so Settle does no
// more than drop the transaction from its list.
Task<bool> PaymentManager::VerifyWithRetries(TransactionPtr t) {
  for (; t->HasStatus(TransactionStatus::Create) && t->CheckRetry(); ++t->retryCount) {
    VerifyPayout(*t);
    const VerifyTransactionResp reply = co_await CloudService::VerifyPay({t->transactionId, t->payload});
    if (Adopt(*t, reply)) break;
    if (reply.errorCode == Tarn::Service::ErrorCode::PaymentAlreadyHandleInOtherTrans) {
      // The platform's order is finished although this transaction earns nothing, since another
      // one has handled the payment.
      _iapManager->Complete(*t);
      co_return false;
    }
    co_await Delay(t->RetryInterval());
  }
  co_return true;
}

bool PaymentManager::SendReward(const ClientTransaction& clientTransaction, const TransactionInfo& transactionInfo) {
  if (transactionInfo.status != TransactionStatus::SendReward) return false;
  TypeEventSystem::Global().Send(
      GetRewardEvent{transactionInfo.productId, transactionInfo.rewards, transactionInfo.packageId});
  return true;
}

}  // namespace yx::IAP
