#include "http_server.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <deque>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"
#include "framework/core/json.h"
#include "http_parser.h"
#include "machine.h"

namespace yx::localcloud {
namespace {

constexpr size_t kReadBytes = 64 << 10;
constexpr int kMaxEvents = 1024;
constexpr int kAcceptsPerTurn = 256;
constexpr rlim_t kSpareFiles = 64;  ///< Descriptors kept for the store and the listener.
constexpr uint64_t kListener = 0;

using Stage = RequestParser::Stage;

enum class Phase {
  Reading,
  Ready,  ///< Whole, and waiting for its turn.
  Writing,
  Closing,  ///< The last reply goes out, and whatever comes is dropped.
};

struct Connection {
  int fd = -1;
  std::string address;  ///< The machine that it counts against, as the backend is told it too.
  RequestParser parser;
  Phase phase = Phase::Reading;
  std::deque<std::string> out;  ///< What waits to be sent, in pieces, so that a large body is never copied.
  size_t sent = 0;              ///< Of the first piece.
  uint32_t events = 0;          ///< As the poller has them.
  bool dead = false;
};

const char* Reason(int status) {
  switch (status) {
    case 100:
      return "Continue";
    case 200:
      return "OK";
    case 400:
      return "Bad Request";
    case 401:
      return "Unauthorized";
    case 403:
      return "Forbidden";
    case 404:
      return "Not Found";
    case 408:
      return "Request Timeout";
    case 411:
      return "Length Required";
    case 413:
      return "Content Too Large";
    case 417:
      return "Expectation Failed";
    case 429:
      return "Too Many Requests";
    case 431:
      return "Request Header Fields Too Large";
    case 500:
      return "Internal Server Error";
    case 501:
      return "Not Implemented";
    case 503:
      return "Service Unavailable";
    case 505:
      return "HTTP Version Not Supported";
    case 507:
      return "Insufficient Storage";
    default:
      return status < 300 ? "OK" : status < 500 ? "Bad Request" : "Server Error";
  }
}

std::string ReplyHead(int status, const std::string& type, size_t length, bool keep_alive) {
  return "HTTP/1.1 " + std::to_string(status) + " " + Reason(status) + "\r\nContent-Type: " + type +
         "\r\nContent-Length: " + std::to_string(length) + "\r\nConnection: " + (keep_alive ? "keep-alive" : "close") +
         "\r\n\r\n";
}

}  // namespace

struct HttpServer::Loop {
  explicit Loop(HttpLimits limits) : admission(limits) {}

  Admission admission;
  Handler handler;
  int listener = -1;
  int poller = -1;
  std::unordered_map<uint64_t, Connection> connections;
  std::vector<uint64_t> dead;
  uint64_t last_serial = kListener;

  ~Loop() {
    for (auto& [serial, connection] : connections) {
      if (!connection.dead) close(connection.fd);
    }
    if (listener >= 0) close(listener);
    if (poller >= 0) close(poller);
  }

  const HttpLimits& limits() const { return admission.limits(); }

  void Watch(Connection& c, uint64_t serial) {
    const bool reading = c.phase == Phase::Reading || c.phase == Phase::Closing;
    const uint32_t events = (reading ? EPOLLIN : 0) | (c.out.empty() ? 0 : EPOLLOUT);
    if (events == c.events) return;
    epoll_event event{.events = events, .data = {.u64 = serial}};
    epoll_ctl(poller, EPOLL_CTL_MOD, c.fd, &event);
    c.events = events;
  }

  void Close(Connection& c, uint64_t serial) {
    if (c.dead) return;
    epoll_ctl(poller, EPOLL_CTL_DEL, c.fd, nullptr);
    close(c.fd);
    admission.Close(serial);
    c.out.clear();
    c.dead = true;
  }

  /// Closes a connection, which is forgotten at the end of the turn.
  void Drop(Connection& c, uint64_t serial) {
    Close(c, serial);
    dead.push_back(serial);
  }

  void Drop(uint64_t serial) {
    const auto found = connections.find(serial);
    if (found != connections.end()) Drop(found->second, serial);
  }

  void Reap() {
    for (const uint64_t serial : dead) connections.erase(serial);
    dead.clear();
  }

  void Queue(Connection& c, uint64_t serial, std::string piece) {
    if (piece.empty()) return;
    admission.Queued(serial, piece.size());
    c.out.push_back(std::move(piece));
  }

  /// Tells the caller why its request is refused, and closes the connection once it has heard.
  void Refuse(Connection& c, uint64_t serial, int status, const char* message) {
    c.parser.Abandon();
    admission.Free(serial);
    c.phase = Phase::Closing;
    admission.Enter(serial, Wait::Closing);
    std::string body = Json::Object({{"code", status}, {"error", message}}).ToString();
    Queue(c, serial, ReplyHead(status, "application/json", body.size(), false));
    if (!c.parser.head_only()) Queue(c, serial, std::move(body));
    Flush(c, serial);
  }

  void Flush(Connection& c, uint64_t serial) {
    while (!c.out.empty()) {
      const std::string& piece = c.out.front();
      const ssize_t n = send(c.fd, piece.data() + c.sent, piece.size() - c.sent, MSG_NOSIGNAL);
      if (n > 0) {
        c.sent += n;
        admission.Sent(serial, n);
        if (c.sent == piece.size()) {
          c.out.pop_front();
          c.sent = 0;
        }
      } else if (n < 0 && errno == EINTR) {
        continue;
      } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        return Watch(c, serial);
      } else {
        return Drop(c, serial);
      }
    }
    if (c.phase == Phase::Writing) return FinishReply(c, serial);
    // The caller may still be sending what is refused: it is read and dropped for a moment, so that the refusal is
    // not lost in a reset.
    if (c.phase == Phase::Closing) shutdown(c.fd, SHUT_WR);
    Watch(c, serial);
  }

  void FinishReply(Connection& c, uint64_t serial) {
    if (!c.parser.keep_alive()) {
      c.phase = Phase::Closing;
      admission.Enter(serial, Wait::Closing);
      shutdown(c.fd, SHUT_WR);
      return Watch(c, serial);
    }
    c.phase = Phase::Reading;
    admission.Enter(serial, Wait::Idle);
    Watch(c, serial);
    // A request that came right behind the last one is read now.
    Advance(c, serial);
  }

  /// Reads what the parser holds as far as it goes, and gives its body room as its bytes come, while there is some.
  void Advance(Connection& c, uint64_t serial) {
    RequestParser& parser = c.parser;
    while (!c.dead && c.phase == Phase::Reading) {
      const RequestParser::Event event = parser.Next();
      switch (parser.stage()) {
        case Stage::Idle:
          admission.Enter(serial, Wait::Idle);
          break;
        case Stage::Head:
          admission.Enter(serial, Wait::Head);
          break;
        case Stage::Body:
          admission.Enter(serial, Wait::Body);
          admission.Moved(serial, parser.body_bytes());
          break;
        case Stage::Done:
          break;
      }
      switch (event) {
        case RequestParser::Event::More:
          return Watch(c, serial);
        case RequestParser::Event::Head:
          if (parser.wants_continue()) {
            Queue(c, serial, "HTTP/1.1 100 Continue\r\n\r\n");
            Flush(c, serial);
          }
          break;
        case RequestParser::Event::Room:
          if (const std::optional<size_t> room = admission.Room(serial, parser.RoomNeeded(), parser.RoomUsable())) {
            parser.Grant(*room);
            break;
          }
          return Refuse(c, serial, 503, "服务器繁忙，请稍后再试");
        case RequestParser::Event::Request:
          c.phase = Phase::Ready;
          admission.Enter(serial, Wait::Ready);
          return Watch(c, serial);
        case RequestParser::Event::Refused:
          return Refuse(c, serial, parser.refusal().status, parser.refusal().message);
      }
    }
  }

  void Read(Connection& c, uint64_t serial) {
    if (c.phase == Phase::Ready || c.phase == Phase::Writing) return;
    char buffer[kReadBytes];
    size_t wanted = sizeof buffer;
    // A head is kept whole until it ends, so that is read no further than its bound.
    if (c.phase == Phase::Reading && c.parser.stage() != Stage::Body) {
      const size_t held = std::min(c.parser.buffered(), limits().max_head_bytes);
      wanted = std::min(wanted, limits().max_head_bytes + 1 - held);
    }
    const ssize_t n = recv(c.fd, buffer, wanted, 0);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
    if (n <= 0) return Drop(c, serial);
    if (c.phase == Phase::Closing) return;
    c.parser.Push({buffer, static_cast<size_t>(n)});
    Advance(c, serial);
  }

  void Serve(Connection& c, uint64_t serial) {
    Request request = c.parser.Take();
    request.peer = c.address;
    Reply reply;
    try {
      reply = handler(std::move(request));
    } catch (const std::exception& error) {
      Log::Error(std::string("A request failed: ") + error.what());
      reply = {500, Json::Object({{"code", 500}, {"error", error.what()}}).ToString()};
    }
    // The body is gone with the request.
    admission.Free(serial);
    const size_t size = c.parser.head_only() ? 0 : reply.body.size();
    // A large reply that would not fit beside those still going out is refused, before it is kept.
    if (!admission.MayReply(serial, size)) return Refuse(c, serial, 503, "服务器繁忙，请稍后再试");
    c.phase = Phase::Writing;
    admission.Enter(serial, Wait::Reply);
    Queue(c, serial, ReplyHead(reply.status, reply.content_type, reply.body.size(), c.parser.keep_alive()));
    if (size > 0) Queue(c, serial, std::move(reply.body));
    Flush(c, serial);
  }

  void ServeReady() {
    for (const uint64_t serial : admission.Turn()) Serve(connections.at(serial), serial);
  }

  void Sweep() {
    for (const auto& [serial, verdict] : admission.Expired()) {
      const auto found = connections.find(serial);
      if (found == connections.end() || found->second.dead) continue;
      switch (verdict) {
        case Verdict::Close:
          Drop(found->second, serial);
          break;
        case Verdict::HeadTooSlow:
          Refuse(found->second, serial, 408, "请求头超时");
          break;
        case Verdict::BodyTooSlow:
          Refuse(found->second, serial, 408, "请求体太慢");
          break;
      }
    }
  }

  bool Evict() {
    const std::optional<uint64_t> victim = admission.Victim();
    if (!victim) return false;
    Drop(*victim);
    return true;
  }

  void Accept() {
    for (int accepted = 0; accepted < kAcceptsPerTurn; ++accepted) {
      sockaddr_storage address{};
      socklen_t size = sizeof address;
      const int fd = accept4(listener, reinterpret_cast<sockaddr*>(&address), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (fd < 0) {
        if (errno == EINTR || errno == ECONNABORTED) continue;
        // Out of descriptors: a connection gives its own up, as it would to a connection past the bound.
        if ((errno == EMFILE || errno == ENFILE) && Evict()) continue;
        return;
      }
      const int yes = 1;
      setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
      const uint64_t serial = ++last_serial;
      Connection& c = connections[serial];
      c.fd = fd;
      c.address = MachineOf(address);
      c.parser = RequestParser({.max_head_bytes = limits().max_head_bytes, .max_body_bytes = limits().max_body_bytes});
      c.events = EPOLLIN;
      epoll_event event{.events = EPOLLIN, .data = {.u64 = serial}};
      epoll_ctl(poller, EPOLL_CTL_ADD, fd, &event);
      // The connection is taken first, and then one makes room for it.
      if (const std::optional<uint64_t> victim = admission.Open(serial, c.address)) Drop(*victim);
    }
  }

  void Run() {
    epoll_event events[kMaxEvents];
    for (;;) {
      const int timeout = admission.HasReady() ? 0 : static_cast<int>(Admission::kSweepInterval.count());
      const int count = epoll_wait(poller, events, kMaxEvents, timeout);
      if (count < 0 && errno != EINTR) throw std::runtime_error("the server cannot wait for connections");
      for (int i = 0; i < count; ++i) {
        const uint64_t serial = events[i].data.u64;
        if (serial == kListener) {
          Accept();
          continue;
        }
        const auto found = connections.find(serial);
        if (found == connections.end() || found->second.dead) continue;
        Connection& c = found->second;
        if (events[i].events & (EPOLLERR | EPOLLHUP)) {
          Drop(c, serial);
          continue;
        }
        if (events[i].events & EPOLLOUT) Flush(c, serial);
        if (!c.dead && (events[i].events & EPOLLIN)) Read(c, serial);
      }
      ServeReady();
      if (admission.SweepDue()) Sweep();
      Reap();
    }
  }
};

HttpServer::HttpServer(HttpLimits limits, Handler handler) {
  // A connection that its caller has closed must end in an error, not end the server.
  std::signal(SIGPIPE, SIG_IGN);
  // Every connection takes a descriptor, and the default allowance is far below what idle callers can open.
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
  }
  if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur != RLIM_INFINITY) {
    limits.max_connections =
        std::min<size_t>(limits.max_connections, files.rlim_cur > kSpareFiles ? files.rlim_cur - kSpareFiles : 1);
  }
  loop_ = std::make_unique<Loop>(limits);
  loop_->handler = std::move(handler);
  loop_->poller = epoll_create1(EPOLL_CLOEXEC);
  if (loop_->poller < 0) throw std::runtime_error("the server cannot watch connections");
}

HttpServer::~HttpServer() = default;

int HttpServer::Listen(const std::string& host, int port) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return -1;
  int listener = -1;
  for (const addrinfo* address = found; address && listener < 0; address = address->ai_next) {
    listener = socket(address->ai_family, address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address->ai_protocol);
    if (listener < 0) continue;
    // Without it a restarted server could not take its port back while old connections linger. A second server
    // still cannot share the port, and split the players between two worlds.
    const int yes = 1;
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    if (bind(listener, address->ai_addr, address->ai_addrlen) != 0 || listen(listener, SOMAXCONN) != 0) {
      close(listener);
      listener = -1;
    }
  }
  freeaddrinfo(found);
  if (listener < 0) return -1;
  sockaddr_storage bound{};
  socklen_t size = sizeof bound;
  getsockname(listener, reinterpret_cast<sockaddr*>(&bound), &size);
  loop_->listener = listener;
  epoll_event event{.events = EPOLLIN, .data = {.u64 = kListener}};
  epoll_ctl(loop_->poller, EPOLL_CTL_ADD, listener, &event);
  return ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port
                                           : reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
}

void HttpServer::Run() { loop_->Run(); }

}  // namespace yx::localcloud
