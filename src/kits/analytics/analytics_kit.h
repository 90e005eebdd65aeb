#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/delegate.h"

namespace yx {

/// Stands in for an analytics kit. What it is given goes to the local log and nowhere else.
class AnalyticsKit {
 public:
  using Attributes = std::vector<std::pair<std::string, std::string>>;

  /// What a payment is reported as.
  struct Payment {
    double cash = 0;
    int source = 0;
    std::string item;
    int amount = 0;
    double price = 0;
  };

  static AnalyticsKit& Instance();

  void SetLogEnabled(bool enabled) { verbose_ = enabled; }
  void Start(const std::string& appKey, const std::string& channel);
  void SendEvent(const std::string& name, const Attributes& attributes);
  void SendPayment(const Payment& payment);

  Event<const std::string&, const Attributes&> onEvent;
  Event<const Payment&> onPayment;
  std::string failure;  ///< While a test has set this, every report throws it.

 private:
  void Report(const std::string& line) const;

  std::string channel_;
  bool verbose_ = true;
};

}  // namespace yx
