#pragma once

#include <string>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/global.h"

namespace yx {

/// Stands in for the native payment and login kits. It reaches no outside service and moves no money: a request is
/// only announced, and answered by whoever listens.
class PaymentKit {
 public:
  struct Request {
    std::string operation;
    std::vector<std::string> arguments;

    bool operator==(const Request&) const = default;
  };

  static PaymentKit& Instance() { return Global<PaymentKit>(); }

  /// Announces the request on the next frame.
  void Send(Request request);

  Event<const Request&> onRequest;
  bool weChatInstalled = false;
};

}  // namespace yx
