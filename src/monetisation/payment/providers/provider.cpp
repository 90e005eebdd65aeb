/*
 * Accepts every item as valid before reporting, so OnEnumerate drops none.
 */
#include "monetisation/payment/providers/provider.h"

namespace yx::IAP {

void IProvider::Enumerate(std::vector<Item>& items) {
  for (Item& item : items) item.valid = true;
  config_.OnEnumerate();
}

}  // namespace yx::IAP
