#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "localcloud/backend.h"

namespace yx::localcloud {

/// What a caller may cost the server: time, memory and connections.
struct HttpLimits {
  size_t max_body_bytes = 32 << 20;
  size_t max_head_bytes = 16 << 10;
  /// Of all the bodies being received at once; a body that would pass it is refused as the server being busy.
  size_t bodies_in_memory = 64 << 20;
  /// Of all the replies waiting to be sent; a large reply that would pass it is refused likewise.
  size_t replies_in_memory = 64 << 20;
  std::chrono::milliseconds head_time{10'000};  ///< From a request's first byte to the end of its head.
  std::chrono::milliseconds idle_time{10'000};  ///< For a connection that has begun no request.
  /// A body or a reply that is still moving after this must have moved at least `min_bytes_per_second` on average
  /// since the end of it.
  std::chrono::milliseconds grace_time{10'000};
  size_t min_bytes_per_second = 64 << 10;
  std::chrono::milliseconds linger_time{2'000};  ///< To let a refused caller read why, while what it sends is dropped.
  size_t max_connections = 1024;                 ///< Beyond it the connection idle longest is closed first.
};

/// A small HTTP/1.1 server on one thread. It reads every connection as its bytes come, without waiting on any, and
/// hands each request to the handler only once it is whole, one at a time and in turn. So a caller that dribbles or
/// idles holds nothing but its own connection, and a body is measured against the cap before it is kept.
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
