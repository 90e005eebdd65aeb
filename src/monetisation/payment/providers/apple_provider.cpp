/*
 * Turns the store's text callbacks into transactions and a filtered product list. The constructor
 * hooks this provider to AppleSdkManager, and Enumerate sends the product ids and stores a handler
 * that marks the items when the answer comes. OnIAPComplete builds a transaction from a purchase
 * report and hands it to config_.Verify.
 */
#include "monetisation/payment/providers/apple_provider.h"

#include <algorithm>

#include "engine/core/number_parsing.h"
#include "framework/core/json_mapper.h"
#include "monetisation/payment/providers/provider_records.h"
#include "monetisation/payment/sdk_managers.h"

namespace yx::IAP {

AppleProvider::AppleProvider(Config config) : Creatable(std::move(config)) {
  AppleSdkManager& store = AppleSdkManager::Instance();
  store.Init(config_.userID);
  store.iosPayCallback = {this, &AppleProvider::OnIAPComplete};
  store.iosEnumerateCallback = {this, &AppleProvider::OnIAPEnumerate};
}

void AppleProvider::Enumerate(std::vector<Item>& items) {
  if (hasEnumrate) return IProvider::Enumerate(items);

  onEnumerate = [this, &items](const std::string& json) {
    const Json sold = Json::TryParse(json).value_or(Json());
    for (Item& item : items) {
      // An item is valid only if the store's answer names its thirdPartyId; OnEnumerate then
      // removes the others.
      item.valid = std::ranges::any_of(sold.Items(), [&item](const Json& product) {
        return product["productIdentifier"] == Json(item.thirdPartyId);
      });
    }
    config_.OnEnumerate();
    hasEnumrate = true;
  };
  std::string offers;
  // Joins the ids with commas and puts none before the first, so "a" and "b" give "a,b".
  for (const Item& item : items) offers += (&item == items.data() ? "" : ",") + item.thirdPartyId;
  AppleSdkManager::Instance().Enumerate(offers);
}

void AppleProvider::Complete(const ClientTransaction& t) { AppleSdkManager::Instance().Complete(t); }

void AppleProvider::OnIAPComplete(const std::string& data) {
  const auto report = JsonMapper::TryToObject<CbData>(data);
  const auto userId = report ? ParseExactly<int>(report->userId) : std::nullopt;
  if (!userId) return OnIAPPurchaseFailed("");

  // The report brings no transactionInfo, so the payment manager fetches it by userId and
  // transactionId before it verifies.
  const auto t = std::make_shared<ClientTransaction>(
      ClientTransaction{.userId = *userId,
                        .payload = JsonMapper::ToJson(IosVerifyExtraInfo{report->receipt}),
                        .channel = PayChannel::AppleIAP,
                        .transactionId = report->orderId});
  config_.Verify ? config_.Verify(t) : Complete(*t);
}

}  // namespace yx::IAP
