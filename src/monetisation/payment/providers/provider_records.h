/*
 * Defines plain records that JsonMapper turns into JSON text or reads from it. Every struct lists
 * its members again in RECORD_FIELDS, so a member that is added or renamed has to change in both
 * places.
 */
#pragma once

#include <string>

#include "framework/core/record_fields.h"

// What the providers exchange with the backend and the kits, as JSON text inside other messages.
namespace yx::IAP {

struct WeChatClientExtraInfo {
  std::string openId;
  std::string apiType;

  RECORD_FIELDS(openId, apiType)
};

struct WeChatOrderData {
  std::string appid;
  std::string partnerid;
  std::string noncestr;
  std::string package;
  std::string prepayid;
  std::string sign;
  std::string timestamp;

  RECORD_FIELDS(appid, partnerid, noncestr, package, prepayid, sign, timestamp)
};

struct WXSendMessagePathParam {
  std::string userId;
  std::string pid;
  std::string oid;
  std::string dummyName;
  std::string pName;
  int price = 0;

  RECORD_FIELDS(userId, pid, oid, dummyName, pName, price)
};

struct AlipayServerExtraInfo {
  std::string orderInfo;

  RECORD_FIELDS(orderInfo)
};

// Sent when the order is opened and again as the transaction's payload when it is verified.
struct WeChatMinigameClientExtraInfo {
  std::string openId;
  std::string dummyName;

  RECORD_FIELDS(openId, dummyName)
};

using WeChatMinigameVerifyExtraInfo = WeChatMinigameClientExtraInfo;

/// With `isEnough`, the player's balance has already paid.
struct WeChatMinigameServerExtraInfo {
  bool isEnough = false;
  int cents = 0;

  RECORD_FIELDS(isEnough, cents)
};

struct ByteMinigameClientExtraInfo {
  std::string openId;

  RECORD_FIELDS(openId)
};

using ByteMinigameVerifyExtraInfo = ByteMinigameClientExtraInfo;

struct ByteMinigameServerExtraInfo {
  std::string url;

  RECORD_FIELDS(url)
};

/// The store's report of a purchase.
struct CbData {
  // Becomes the transactionId under which the payment is verified.
  std::string orderId;
  std::string productIdentifier;
  // Must parse as an int, or the whole report counts as a failed purchase.
  std::string userId;
  std::string transactionIdentifier;
  std::string transactionDate;
  std::string receipt;

  RECORD_FIELDS(orderId, productIdentifier, userId, transactionIdentifier, transactionDate, receipt)
};

// Wraps the receipt from CbData as the payload of the verification call.
struct IosVerifyExtraInfo {
  std::string receiptData;

  RECORD_FIELDS(receiptData)
};

}  // namespace yx::IAP
