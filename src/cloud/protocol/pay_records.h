/*
 * Describes a purchase from the catalogue to its completion. `BuyProductReq` names a product and a
 * package, and its reply brings the new transaction. The requests that verify, reward and complete
 * it then refer to that transaction by id, and their replies share one type that holds its record.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cloud/protocol/game_channel.h"
#include "cloud/protocol/gift_records.h"
#include "cloud/protocol/pay_channel.h"
#include "cloud/protocol/response_base.h"

namespace yx {

using Tarn::Service::PayChannel;

/// The backend decides every change of status.
enum class TransactionStatus { Create = 0, Pay = 1, SendReward = 2, Complete = 3, Cancel = 4 };

/// The backend's record of one purchase.
struct TransactionInfo {
  // The later requests pass this value as `transactionId`.
  std::string id;
  std::vector<RewardsInfo> rewards;
  std::string name;
  std::string desc;
  std::string gameId;
  int userId = 0;
  std::string productId;
  std::string packageId;
  std::string thirdPartyId;  ///< The product's id at the payment platform.
  // A whole number of cents, so 6.00 is held as 600 and no fraction is rounded.
  int cents = 0;
  PayChannel channel = PayChannel::None;
  TransactionStatus status = TransactionStatus::Create;
  int createTs = 0;
  int payTs = 0;
  int completeTs = 0;
  // The empty braces give the enumerator with value 0: `None` for a channel and `Unknown` for the
  // platform.
  GameChannel gameChannel{};
  GamePlatform platform{};
  GameChannel createAtChannel{};

  RECORD_FIELDS(id, rewards, name, desc, gameId, userId, productId, packageId, thirdPartyId, cents, channel, status,
                createTs, payTs, completeTs, gameChannel, platform, createAtChannel)
};

/// A price point of the catalogue.
struct ProductInfo {
  std::string id;
  std::string thirdPartyId;
  std::string name;
  std::string desc;
  int cents = 0;

  RECORD_FIELDS(id, thirdPartyId, name, desc, cents)
};

/// What a purchase grants.
struct PackageInfo {
  std::string id;
  int cents = 0;
  std::vector<RewardsInfo> rewards;

  RECORD_FIELDS(id, cents, rewards)
};

// Requests and replies.

struct CreateOrUpdateProductReq {
  ProductInfo info;

  RECORD_FIELDS(info)
};

struct CreateOrUpdatePackageReq {
  PackageInfo info;

  RECORD_FIELDS(info)
};

struct GetAllProductsReq {
  RECORD_FIELDS()
};

struct GetAllProductsResp : ResponseBase {
  std::vector<ProductInfo> infos;

  RECORD_FIELDS(errorCode, errorMessage, infos)
};

struct BuyProductReq {
  int userId = 0;
  std::string productId;
  std::string packageId;
  int cents = 0;
  PayChannel channel{};
  GameChannel gameChannel{};
  std::string gameId;
  // Text here, while `TransactionInfo` holds a list, so a list must be turned into text before it
  // is sent.
  std::string rewards;
  std::string extraInfo;
  GamePlatform platform{};

  RECORD_FIELDS(userId, productId, packageId, cents, channel, gameChannel, gameId, rewards, extraInfo, platform)
};

/// The new transaction, and the order data for the provider.
struct BuyProductResp : ResponseBase {
  std::optional<TransactionInfo> transactionInfo;
  std::string extraInfo;

  RECORD_FIELDS(errorCode, errorMessage, transactionInfo, extraInfo)
};

struct GetUserPayTransactionReq {
  int userId = 0;
  std::string transactionId;

  RECORD_FIELDS(userId, transactionId)
};

struct GetAllPayTransactionReq {
  int userId = 0;

  RECORD_FIELDS(userId)
};

struct GetAllPayTransactionResp : ResponseBase {
  // An empty list may mean no purchases or a failed call; `errorCode` tells them apart.
  std::vector<TransactionInfo> transactions;

  RECORD_FIELDS(errorCode, errorMessage, transactions)
};

struct VerifyTransactionReq {
  std::string transactionId;
  std::string verifyData;

  RECORD_FIELDS(transactionId, verifyData)
};

// `CompletePayReq` is another name for this very type. A field added here joins both requests, and
// overloads cannot tell them apart.
struct DoRewardReq {
  std::string transactionId;

  RECORD_FIELDS(transactionId)
};

using CompletePayReq = DoRewardReq;

/// A transaction as it stands after the call.
struct TransactionResp : ResponseBase {
  // Shared by four reply names, so a change here reaches the query, verify, reward and complete
  // calls at once. It can be absent, so test it before reading the status.
  std::optional<TransactionInfo> transactionInfo;

  RECORD_FIELDS(errorCode, errorMessage, transactionInfo)
};

using GetUserPayTransactionResp = TransactionResp;
using VerifyTransactionResp = TransactionResp;
using DoRewardResp = TransactionResp;
using CompletePayResp = TransactionResp;

struct QueryTotalRechargeReq {
  int userId = 0;
  int startUnixTime = 0;
  int endUnixTime = 0;

  RECORD_FIELDS(userId, startUnixTime, endUnixTime)
};

struct QueryTotalRechargeResp : ResponseBase {
  // Also 0 in a failed reply, so check `IsSuccess` before taking it as the total.
  int amount = 0;

  RECORD_FIELDS(errorCode, errorMessage, amount)
};

}  // namespace yx
