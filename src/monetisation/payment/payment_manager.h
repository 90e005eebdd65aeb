#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/task.h"
#include "framework/core/singleton.h"
#include "monetisation/payment/provider_manager.h"

namespace yx::IAP {

/// Takes a purchase from its order through verification to its reward and completion, and picks up those that an
/// earlier launch left unfinished. Until `Initialize`, every call does nothing.
class PaymentManager : public MonoSingleton<PaymentManager> {
 public:
  /// A second call empties the lists and keeps the providers.
  void Initialize(std::string userID, std::string openID);
  /// Reloads `Payouts`; false, with the old list kept, when the backend does not answer.
  Task<bool> UpdateProducts();
  void RecoverUnfinishTransaction(int userId);
  /// Buys a listed product, if `price` is its price in cents.
  void PurchaseOffer(int userId, const std::string& productId, std::string packageId, std::string rewards, int price);
  void PurchaseOffer(int userId, Item item);
  void ChangeProvider(PayChannel payway);
  void VerifyPayout(ClientTransaction& clientTransaction);
  void Verify(TransactionPtr clientTransaction);
  /// Announces the reward if the backend has just granted it.
  bool SendReward(const ClientTransaction& clientTransaction, const TransactionInfo& transactionInfo);

  std::vector<Item> Payouts;

 private:
  void OnEnumerate();
  void OnVerify(TransactionPtr t);
  void OnPurchaseFailed(const std::string& error, TransactionPtr t);
  void OnPurchaseCanceled(TransactionPtr t);

  Task<> Purchase(int userId, Item item);
  Task<> Recover(int userId);
  Task<> Settle(TransactionPtr t);
  /// False when the payment turned out to belong to another transaction.
  Task<bool> VerifyWithRetries(TransactionPtr t);

  std::optional<Manager> _iapManager;
  /// The pending transactions. Being listed here keeps a second routine off the same id.
  std::vector<TransactionPtr> _transactions;
};

}  // namespace yx::IAP
