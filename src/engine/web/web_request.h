#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/tasks/task.h"

namespace yx {

using WebHeaders = std::vector<std::pair<std::string, std::string>>;

struct WebRequest {
  std::string method = "GET";
  std::string url;
  WebHeaders headers;  ///< Sent in this order.
  std::string body;    ///< Bytes.
  /// Hears the bytes received and expected (0 when unknown), on the main thread.
  std::function<void(int64_t received, int64_t total)> onProgress;
};

struct WebResponse {
  int status = 0;  ///< 0 when no answer came.
  WebHeaders headers;
  std::string body;
  std::string error;  ///< Why no answer came.

  bool IsSuccess() const { return error.empty() && status >= 200 && status < 300; }
  /// What went wrong with a request that was no success.
  std::string FailureText() const { return error.empty() ? "HTTP " + std::to_string(status) : error; }
};

/// Carries requests. It never throws: a failure is a response with an `error`.
class WebTransport {
 public:
  virtual ~WebTransport() = default;
  virtual Task<WebResponse> Send(WebRequest request) = 0;
};

/// The launch's way to the network.
class Web {
 public:
  /// Never answers inside its caller, and with an error while the network is unreachable. A backend inside the game
  /// answers later in the same frame.
  static Task<WebResponse> Send(WebRequest request);
  /// Sends the requests whose URL begins with `prefix` to `transport` instead of the platform's. The longest prefix
  /// wins.
  static void Route(std::string prefix, std::shared_ptr<WebTransport> transport);
  static bool HasRoutes();
};

}  // namespace yx
