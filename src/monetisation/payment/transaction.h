#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cloud/protocol/pay_records.h"
#include "engine/core/delegate.h"

namespace yx::IAP {

enum class ItemType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

/// A product as it is offered.
struct Item {
  int cents = 0;
  float cost = 0;  ///< In yuan.
  std::string icon, localizedDesc, localizedTitle, packageId, productId, rewards, thirdPartyId;
  ItemType type = ItemType::Consumable;
  bool valid = false;  ///< A provider can sell it.

  static Item From(const ProductInfo& info);
  /// The product alone, without what one offer added to it.
  Item Clone() const;
};

/// The device's side of one transaction of the backend.
struct ClientTransaction {
  static constexpr std::array retryIntervalList = {2, 5, 8, 16, 32, 48, 64, 80, 96, 112, 100000};

  int createTime = 0;
  int userId = 0;
  std::string payload;  ///< What the backend needs to verify the payment.
  PayChannel channel = PayChannel::None;
  int retryCount = 0;
  std::string transactionId;
  std::optional<TransactionInfo> transactionInfo;

  void ResetCreatTime();
  bool CheckRetry() const;
  int RetryInterval() const { return retryIntervalList.at(retryCount); }
  bool HasStatus(TransactionStatus status) const { return transactionInfo && transactionInfo->status == status; }
};

using TransactionPtr = std::shared_ptr<ClientTransaction>;

/// Who is paying, and how the providers report back.
struct Config {
  std::string userID;
  std::string openID;  ///< The player's id at the payment platform, where it has one.
  Action<> OnEnumerate;
  Action<TransactionPtr> OnPurchaseCanceled;
  Action<const std::string&, TransactionPtr> OnPurchaseFailed;
  Action<Action<>> OnPurchaseNoResult;
  Action<const std::string&> OnShowMessage;
  std::string PublicKey;
  Action<TransactionPtr> Verify;
};

/// On the global bus when a purchase has been opened, has failed or was cancelled.
struct PurchaseStatusEvent {
  TransactionPtr clientTransaction;  ///< Null when the store named none.
};

/// On the global bus when the backend has granted a purchase.
struct GetRewardEvent {
  std::string ProductId;
  std::vector<RewardsInfo> RewardsInfos;
  std::string PackageId;
};

}  // namespace yx::IAP
