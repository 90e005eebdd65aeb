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
  /// Of what all the bodies being received may take, each the room that it is given; a body that would pass it is
  /// refused as the server being busy. One machine may take half of it, or one body of the largest size.
  size_t bodies_in_memory = 64 << 20;
  /// Of all the replies waiting to be sent; a large reply that would pass it is refused likewise, as is one that
  /// would pass one machine's share, the same as of bodies.
  size_t replies_in_memory = 64 << 20;
  std::chrono::milliseconds head_time{10'000};  ///< From a request's first byte to the end of its head.
  std::chrono::milliseconds idle_time{10'000};  ///< For a connection that has begun no request.
  /// A body or a reply has this long, and the time that what has moved of it takes at `min_bytes_per_second`: so the
  /// whole has the time of its size, and one that stalls is not kept long.
  std::chrono::milliseconds grace_time{10'000};
  size_t min_bytes_per_second = 4 << 10;
  std::chrono::milliseconds linger_time{2'000};  ///< To let a refused caller read why, while what it sends is dropped.
  /// Beyond it a connection makes room: of the machine that holds the most, one whose request is slowest in coming,
  /// then one idle longest. One just opened is never closed for one that dribbles.
  size_t max_connections = 1024;
  /// What one machine may hold at once; beyond it one of its own makes room likewise. Friends who share one address
  /// each take a few.
  size_t connections_per_address = 64;
};

/// A small HTTP/1.1 server on one thread. It reads every connection as its bytes come, without waiting on any, and
/// hands each request to the handler only once it is whole, one at a time and in turn, with the caller's address. So
/// a caller that dribbles or idles holds nothing but its own connection, and a body is measured against the cap before
/// it is kept.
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
