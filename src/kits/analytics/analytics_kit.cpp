/*
 * Turns events and payments into log lines, then passes them to listeners. Both go through Report
 * first, so a report that throws never reaches the listeners.
 */
#include "kits/analytics/analytics_kit.h"

#include <stdexcept>

#include "engine/core/format.h"
#include "engine/core/global.h"
#include "engine/core/log.h"

namespace yx {

AnalyticsKit& AnalyticsKit::Instance() { return Global<AnalyticsKit>(); }

void AnalyticsKit::Start(const std::string& appKey, const std::string& channel) {
  channel_ = channel;
  if (verbose_) Log::Info("The analytics kit has started.");
}

void AnalyticsKit::SendEvent(const std::string& name, const Attributes& attributes) {
  std::string line = name;
  // Attributes follow in the order given: "login" with level 3 becomes "login level=3".
  for (const auto& [key, value] : attributes) line += Format(" {0}={1}", key, value);
  Report(line);
  onEvent.Invoke(name, attributes);
}

void AnalyticsKit::SendPayment(const Payment& payment) {
  Report(Format("Payment cash={0} source={1} item={2} amount={3} price={4}", payment.cash, payment.source, payment.item,
                payment.amount, payment.price));
  onPayment.Invoke(payment);
}

void AnalyticsKit::Report(const std::string& line) const {
  // Thrown before the log is written, so a failed report leaves no line.
  if (!failure.empty()) throw std::runtime_error(failure);
  Log::Info(Format("[Analytics {0}] {1}", channel_, line));
}

}  // namespace yx
