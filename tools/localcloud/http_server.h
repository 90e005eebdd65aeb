#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "admission.h"
#include "localcloud/backend.h"

namespace yx::localcloud {

/// A small HTTP/1.1 server on one thread. It reads every connection as its bytes come, without waiting on any, and
/// hands each request to the handler only once it is whole, one at a time and in turn, with the caller's address. So
/// a caller that dribbles or idles holds nothing but its own connection. What each connection may cost, and for how
/// long, is its `Admission`'s to say; the server only moves bytes.
class HttpServer {
 public:
  using Handler = std::function<Reply(Request)>;

  HttpServer(HttpLimits limits, Handler handler);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  /// Listens on the address, and returns the port (a free one for port 0), or -1 when it cannot.
  int Listen(const std::string& host, int port);
  /// Serves for as long as the process lives.
  void Run();

 private:
  struct Loop;
  std::unique_ptr<Loop> loop_;
};

}  // namespace yx::localcloud
