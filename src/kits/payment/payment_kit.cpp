/*
 * Hands each request to the listeners from a zero-delay timer, never inside Send itself.
 */
#include "kits/payment/payment_kit.h"

#include "engine/tasks/task.h"
#include "engine/tasks/timer.h"

namespace yx {

void PaymentKit::Send(Request request) {
  Timer::After(kApplication, 0, [this, request = std::move(request)] { onRequest.Invoke(request); }, Clock::Real);
}

}  // namespace yx
