/*
 * Turns product records into offered items and decides when a transaction may be retried.
 */
#include "monetisation/payment/transaction.h"

#include "engine/core/saturate.h"
#include "framework/services/clock/time_util.h"

namespace yx::IAP {

Item Item::From(const ProductInfo& info) {
  return {.cents = info.cents,
          .cost = static_cast<float>(info.cents) / 100,
          .localizedDesc = info.desc,
          .localizedTitle = info.name,
          .productId = info.id,
          .thirdPartyId = info.thirdPartyId};
}

// Offer-specific fields, type and valid return to their defaults, so the copy is a Consumable not
// marked valid.
Item Item::Clone() const {
  return {.cents = cents,
          .cost = cost,
          .localizedDesc = localizedDesc,
          .localizedTitle = localizedTitle,
          .productId = productId,
          .thirdPartyId = thirdPartyId};
}

void ClientTransaction::ResetCreatTime() {
  createTime = Saturate<int>(TimeUtil::CurrentUnixTime());
  retryCount = 0;
}

// The count is tested first because RetryInterval() indexes with at(), which throws past the end.
// At retryCount 2 the interval is 8: 8 elapsed fails, 9 passes.
bool ClientTransaction::CheckRetry() const {
  return retryCount < std::ssize(retryIntervalList) &&
         Saturate<int64_t>(TimeUtil::CurrentUnixTime()) - createTime > RetryInterval();
}

}  // namespace yx::IAP
