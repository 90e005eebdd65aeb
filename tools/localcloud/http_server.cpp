#include "http_server.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <strings.h>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <deque>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"
#include "framework/core/json.h"

namespace yx::localcloud {
namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t kReadBytes = 64 << 10;
constexpr size_t kMaxChunkLine = 1024;
constexpr size_t kMaxChunkDigits = 15;
constexpr size_t kLargeReply = 1 << 20;  ///< Only a reply this large waits for room; the others are small.
constexpr int kMaxEvents = 1024;
constexpr auto kSweepInterval = std::chrono::milliseconds(250);
constexpr int kRequestsPerTurn = 64;
constexpr int kAcceptsPerTurn = 256;
constexpr rlim_t kSpareFiles = 64;  ///< Descriptors kept for the store and the listener.
constexpr uint64_t kListener = 0;

enum class Stage {
  Idle,  ///< No byte of a request yet.
  Head,
  Body,  ///< Of a length given in advance.
  ChunkSize,
  ChunkData,
  ChunkEnd,
  Trailers,
  Ready,  ///< Whole, and waiting for its turn.
  Writing,
  Closing,  ///< The last reply goes out, and whatever comes is dropped.
};

bool IsReceivingBody(Stage stage) { return stage >= Stage::Body && stage <= Stage::Trailers; }

struct Connection {
  int fd = -1;
  Stage stage = Stage::Idle;
  Clock::time_point since;  ///< When the stage's clock started.
  size_t moved = 0;         ///< Bytes received for the body, or sent of the reply, since then.
  std::string in;
  size_t scanned = 0;  ///< Of `in`, searched for the end of the head.
  Request request;
  size_t counted = 0;  ///< Of the body, against the bound on bodies in memory.
  size_t left = 0;     ///< Of the body or the chunk.
  size_t trailers = 0;
  bool keep_alive = true;
  bool head_only = false;
  std::deque<std::string> out;  ///< What waits to be sent, in pieces, so that a large body is never copied.
  size_t sent = 0;              ///< Of the first piece.
  uint32_t events = 0;          ///< As the poller has them.
  bool dead = false;
};

/// Ends a request at the transport, before it reaches the handler.
struct Refused {
  int status;
  const char* message;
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

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool IsToken(std::string_view text) {
  if (text.empty()) return false;
  return std::ranges::all_of(text, [](unsigned char c) {
    return std::isalnum(c) || std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
  });
}

bool Equals(std::string_view a, std::string_view b) {
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

/// Where the head ends: just past its first empty line, or npos. A line may end in a bare new line.
size_t HeadEnd(const std::string& in, size_t& scanned) {
  for (size_t at = in.find('\n', scanned); at != std::string::npos; at = in.find('\n', at + 1)) {
    if (at >= 1 && in[at - 1] == '\n') return at + 1;
    if (at >= 2 && in[at - 1] == '\r' && in[at - 2] == '\n') return at + 1;
  }
  scanned = in.size() < 2 ? 0 : in.size() - 2;
  return std::string::npos;
}

std::vector<std::string_view> Lines(std::string_view head) {
  std::vector<std::string_view> lines;
  while (!head.empty()) {
    const size_t end = head.find('\n');
    std::string_view line = head.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    head.remove_prefix(end == std::string_view::npos ? head.size() : end + 1);
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

std::string ReplyHead(int status, const std::string& type, size_t length, bool keep_alive) {
  return "HTTP/1.1 " + std::to_string(status) + " " + Reason(status) + "\r\nContent-Type: " + type +
         "\r\nContent-Length: " + std::to_string(length) + "\r\nConnection: " + (keep_alive ? "keep-alive" : "close") +
         "\r\n\r\n";
}

}  // namespace

struct HttpServer::Loop {
  HttpLimits limits;
  Handler handler;
  int listener = -1;
  int poller = -1;
  std::unordered_map<uint64_t, Connection> connections;
  std::vector<uint64_t> dead;
  std::deque<uint64_t> ready;
  uint64_t last_serial = kListener;
  size_t live = 0;
  size_t bodies = 0;   ///< Bytes of bodies in memory.
  size_t replies = 0;  ///< Bytes of replies waiting to be sent.
  Clock::time_point now = Clock::now();

  ~Loop() {
    for (auto& [serial, connection] : connections) {
      if (!connection.dead) close(connection.fd);
    }
    if (listener >= 0) close(listener);
    if (poller >= 0) close(poller);
  }

  void Watch(Connection& c, uint64_t serial) {
    const bool reading = c.stage != Stage::Ready && c.stage != Stage::Writing;
    const uint32_t events = (reading ? EPOLLIN : 0) | (c.out.empty() ? 0 : EPOLLOUT);
    if (events == c.events) return;
    epoll_event event{.events = events, .data = {.u64 = serial}};
    epoll_ctl(poller, EPOLL_CTL_MOD, c.fd, &event);
    c.events = events;
  }

  void Close(Connection& c) {
    if (c.dead) return;
    epoll_ctl(poller, EPOLL_CTL_DEL, c.fd, nullptr);
    close(c.fd);
    bodies -= c.counted;
    size_t waiting = 0;
    for (const std::string& piece : c.out) waiting += piece.size();
    replies -= waiting - c.sent;
    c.dead = true;
    --live;
  }

  /// Closes a connection, which is forgotten at the end of the turn.
  void Drop(Connection& c, uint64_t serial) {
    Close(c);
    dead.push_back(serial);
  }

  void Reap() {
    for (const uint64_t serial : dead) connections.erase(serial);
    dead.clear();
  }

  void Queue(Connection& c, std::string piece) {
    if (piece.empty()) return;
    replies += piece.size();
    c.out.push_back(std::move(piece));
  }

  /// Tells the caller why its request is refused, and closes the connection once it has heard.
  void Refuse(Connection& c, uint64_t serial, int status, const char* message) {
    bodies -= c.counted;
    c.counted = 0;
    c.request = {};
    c.in.clear();
    c.stage = Stage::Closing;
    c.since = now;
    std::string body = Json::Object({{"code", status}, {"error", message}}).ToString();
    Queue(c, ReplyHead(status, "application/json", body.size(), false));
    if (!c.head_only) Queue(c, std::move(body));
    Flush(c, serial);
  }

  void Flush(Connection& c, uint64_t serial) {
    while (!c.out.empty()) {
      const std::string& piece = c.out.front();
      const ssize_t n = send(c.fd, piece.data() + c.sent, piece.size() - c.sent, MSG_NOSIGNAL);
      if (n > 0) {
        c.sent += n;
        replies -= n;
        if (c.stage == Stage::Writing) c.moved += n;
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
    if (c.stage == Stage::Writing) return FinishReply(c, serial);
    // The caller may still be sending what is refused: it is read and dropped for a moment, so that the refusal is
    // not lost in a reset.
    if (c.stage == Stage::Closing) shutdown(c.fd, SHUT_WR);
    Watch(c, serial);
  }

  void FinishReply(Connection& c, uint64_t serial) {
    if (!c.keep_alive) {
      c.stage = Stage::Closing;
      c.since = now;
      shutdown(c.fd, SHUT_WR);
      return Watch(c, serial);
    }
    c.stage = Stage::Idle;
    c.since = now;
    c.moved = 0;
    c.keep_alive = true;
    c.head_only = false;
    Watch(c, serial);
    // A request that came right behind the last one is read now.
    Advance(c, serial);
  }

  void TakeBody(Connection& c, size_t size) {
    if (bodies + size > limits.bodies_in_memory) throw Refused{503, "服务器繁忙，请稍后再试"};
    c.request.body.append(c.in, 0, size);
    c.in.erase(0, size);
    bodies += size;
    c.counted += size;
  }

  void ParseHead(Connection& c, uint64_t serial, std::string_view head) {
    const std::vector<std::string_view> lines = Lines(head);
    if (lines.empty()) throw Refused{400, "请求无效"};
    std::string_view line = lines[0];
    const size_t first = line.find(' '), last = line.rfind(' ');
    if (first == std::string_view::npos || first == last) throw Refused{400, "请求行无效"};
    const std::string_view method = line.substr(0, first), target = line.substr(first + 1, last - first - 1),
                           version = line.substr(last + 1);
    if (!IsToken(method) || !target.starts_with('/') ||
        std::ranges::any_of(target, [](unsigned char c) { return c <= ' ' || c == 0x7f; })) {
      throw Refused{400, "请求行无效"};
    }
    if (version != "HTTP/1.1" && version != "HTTP/1.0") {
      throw Refused{version.starts_with("HTTP/") ? 505 : 400, "不支持这个协议版本"};
    }
    const bool older = version == "HTTP/1.0";
    c.head_only = method == "HEAD";
    c.request.method = c.head_only ? "GET" : std::string(method);
    c.request.target = target;
    c.keep_alive = !older;

    std::optional<size_t> length;
    bool chunked = false, wants_continue = false;
    for (size_t i = 1; i < lines.size(); ++i) {
      const std::string_view header = lines[i];
      const size_t colon = header.find(':');
      if (colon == std::string_view::npos || !IsToken(header.substr(0, colon))) throw Refused{400, "请求头无效"};
      const std::string_view name = header.substr(0, colon), value = Trimmed(header.substr(colon + 1));
      if (std::ranges::any_of(value, [](unsigned char c) { return (c < ' ' && c != '\t') || c == 0x7f; })) {
        throw Refused{400, "请求头无效"};
      }
      c.request.headers.emplace(name, value);
      if (Equals(name, "Content-Length")) {
        if (value.empty() || value.size() > 18 ||
            !std::ranges::all_of(value, [](unsigned char c) { return std::isdigit(c) != 0; })) {
          throw Refused{400, "请求体长度无效"};
        }
        const size_t given = std::stoull(std::string(value));
        if (length && *length != given) throw Refused{400, "请求体长度无效"};
        length = given;
      } else if (Equals(name, "Transfer-Encoding")) {
        if (!Equals(value, "chunked") || chunked) throw Refused{501, "不支持这种传输编码"};
        chunked = true;
      } else if (Equals(name, "Connection")) {
        for (std::string_view options = value; !options.empty();) {
          const size_t comma = options.find(',');
          const std::string_view option = Trimmed(options.substr(0, comma));
          if (Equals(option, "close")) c.keep_alive = false;
          if (Equals(option, "keep-alive") && older) c.keep_alive = true;
          options.remove_prefix(comma == std::string_view::npos ? options.size() : comma + 1);
        }
      } else if (Equals(name, "Expect")) {
        if (!Equals(value, "100-continue")) throw Refused{417, "不支持这个期望"};
        wants_continue = !older;
      } else if (Equals(name, "Host") && c.request.origin.empty()) {
        c.request.origin = "http://" + std::string(value);
      }
    }
    if (c.request.origin.empty()) c.request.origin = "http://";

    // Two lengths that disagree are how a request is smuggled past whatever stands in front of the server.
    if (chunked && (length || older)) throw Refused{400, "请求体长度无效"};
    if (chunked) {
      c.stage = Stage::ChunkSize;
    } else if (length) {
      if (*length > limits.max_body_bytes) throw Refused{413, "请求体过大"};
      // What others are sending now is known, so a body that could not fit beside it is turned away before it comes.
      if (bodies + *length > limits.bodies_in_memory) throw Refused{503, "服务器繁忙，请稍后再试"};
      c.left = *length;
      c.stage = *length > 0 ? Stage::Body : Stage::Ready;
    } else if (method == "POST" || method == "PUT" || method == "PATCH") {
      // Read to its end, a body without a length would have no bound but the caller's patience.
      throw Refused{411, "请求须注明长度"};
    } else {
      c.stage = Stage::Ready;
    }
    if (IsReceivingBody(c.stage)) {
      c.since = now;
      c.moved = 0;
      if (wants_continue) {
        Queue(c, "HTTP/1.1 100 Continue\r\n\r\n");
        Flush(c, serial);
      }
    }
  }

  /// Reads what `in` holds as far as it goes.
  void Advance(Connection& c, uint64_t serial) {
    try {
      while (!c.dead) {
        switch (c.stage) {
          case Stage::Idle: {
            const size_t start = c.in.find_first_not_of("\r\n");
            c.in.erase(0, start == std::string::npos ? c.in.size() : start);
            if (c.in.empty()) return;
            c.stage = Stage::Head;
            c.since = now;
            c.scanned = 0;
            c.request = {};
            break;
          }
          case Stage::Head: {
            const size_t end = HeadEnd(c.in, c.scanned);
            if (end == std::string::npos ? c.in.size() > limits.max_head_bytes : end > limits.max_head_bytes) {
              throw Refused{431, "请求头过长"};
            }
            if (end == std::string::npos) return;
            const std::string head = c.in.substr(0, end);
            c.in.erase(0, end);
            ParseHead(c, serial, head);
            break;
          }
          case Stage::Body:
          case Stage::ChunkData: {
            const size_t size = std::min(c.left, c.in.size());
            TakeBody(c, size);
            c.left -= size;
            if (c.left > 0) return;
            c.stage = c.stage == Stage::Body ? Stage::Ready : Stage::ChunkEnd;
            break;
          }
          case Stage::ChunkSize: {
            const size_t end = c.in.find('\n');
            if ((end == std::string::npos ? c.in.size() : end) > kMaxChunkLine) throw Refused{400, "分块无效"};
            if (end == std::string::npos) return;
            const std::string_view line(c.in.data(), end);
            const std::string_view digits = Trimmed(line.substr(0, line.find_first_of(";\r")));
            if (digits.empty() || !std::ranges::all_of(digits, [](unsigned char c) { return std::isxdigit(c) != 0; }))
              throw Refused{400, "分块无效"};
            // A chunk that cannot fit is refused at its size, before any of it is read.
            if (digits.size() > kMaxChunkDigits) throw Refused{413, "请求体过大"};
            const size_t size = std::stoull(std::string(digits), nullptr, 16);
            if (c.request.body.size() + size > limits.max_body_bytes) throw Refused{413, "请求体过大"};
            c.in.erase(0, end + 1);
            c.left = size;
            c.stage = size > 0 ? Stage::ChunkData : Stage::Trailers;
            break;
          }
          case Stage::ChunkEnd: {
            if (c.in.empty() || c.in == "\r") return;
            const size_t size = c.in.starts_with("\r\n") ? 2 : c.in.starts_with('\n') ? 1 : 0;
            if (size == 0) throw Refused{400, "分块无效"};
            c.in.erase(0, size);
            c.stage = Stage::ChunkSize;
            break;
          }
          case Stage::Trailers: {
            const size_t end = c.in.find('\n');
            if ((end == std::string::npos ? c.in.size() : c.trailers + end) > limits.max_head_bytes) {
              throw Refused{431, "请求头过长"};
            }
            if (end == std::string::npos) return;
            const bool last = end == 0 || (end == 1 && c.in[0] == '\r');
            c.trailers += end + 1;
            c.in.erase(0, end + 1);
            if (last) c.stage = Stage::Ready;
            break;
          }
          case Stage::Ready:
            ready.push_back(serial);
            return Watch(c, serial);
          case Stage::Writing:
          case Stage::Closing:
            return;
        }
      }
    } catch (const Refused& refused) {
      Refuse(c, serial, refused.status, refused.message);
    }
  }

  void Read(Connection& c, uint64_t serial) {
    if (c.stage == Stage::Ready || c.stage == Stage::Writing) return;
    char buffer[kReadBytes];
    size_t wanted = sizeof buffer;
    // A head is kept whole until it ends, so that is read no further than its bound.
    if (c.stage == Stage::Idle || c.stage == Stage::Head) {
      wanted = std::min(wanted, limits.max_head_bytes + 1 - std::min(c.in.size(), limits.max_head_bytes));
    }
    const ssize_t n = recv(c.fd, buffer, wanted, 0);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
    if (n <= 0) return Drop(c, serial);
    if (c.stage == Stage::Closing) return;
    if (IsReceivingBody(c.stage)) c.moved += n;
    c.in.append(buffer, n);
    Advance(c, serial);
  }

  void Serve(Connection& c, uint64_t serial) {
    Request request = std::move(c.request);
    c.request = {};
    bodies -= c.counted;
    c.counted = 0;
    Reply reply;
    try {
      reply = handler(std::move(request));
    } catch (const std::exception& error) {
      Log::Error(std::string("A request failed: ") + error.what());
      reply = {500, Json::Object({{"code", 500}, {"error", error.what()}}).ToString()};
    }
    now = Clock::now();
    // Only downloads are large. One that would not fit beside those still going out is refused, before it is kept.
    if (reply.body.size() > kLargeReply && replies + reply.body.size() > limits.replies_in_memory) {
      return Refuse(c, serial, 503, "服务器繁忙，请稍后再试");
    }
    c.stage = Stage::Writing;
    c.since = now;
    c.moved = 0;
    Queue(c, ReplyHead(reply.status, reply.content_type, reply.body.size(), c.keep_alive));
    if (!c.head_only) Queue(c, std::move(reply.body));
    Flush(c, serial);
  }

  void ServeReady() {
    for (int served = 0; served < kRequestsPerTurn && !ready.empty(); ++served) {
      const uint64_t serial = ready.front();
      ready.pop_front();
      const auto found = connections.find(serial);
      if (found == connections.end() || found->second.dead || found->second.stage != Stage::Ready) continue;
      Serve(found->second, serial);
    }
  }

  bool TooSlow(const Connection& c) const {
    const auto late = now - c.since - limits.grace_time;
    if (late <= Clock::duration::zero()) return false;
    return static_cast<double>(c.moved) <
           static_cast<double>(limits.min_bytes_per_second) * std::chrono::duration<double>(late).count();
  }

  void Sweep() {
    for (auto& [serial, c] : connections) {
      if (c.dead) continue;
      if (c.stage == Stage::Idle && now - c.since > limits.idle_time) {
        Drop(c, serial);
      } else if (c.stage == Stage::Head && now - c.since > limits.head_time) {
        Refuse(c, serial, 408, "请求头超时");
      } else if (IsReceivingBody(c.stage) && TooSlow(c)) {
        Refuse(c, serial, 408, "请求体太慢");
      } else if ((c.stage == Stage::Writing && TooSlow(c)) ||
                 (c.stage == Stage::Closing && now - c.since > limits.linger_time)) {
        Drop(c, serial);
      }
    }
  }

  /// Makes room for one connection more: first of all one that is only being closed, then the one idle longest, then
  /// the one whose request has taken longest. One whose request is whole goes last.
  bool Evict() {
    const auto rank = [](Stage stage) {
      switch (stage) {
        case Stage::Closing:
          return 0;
        case Stage::Idle:
          return 1;
        case Stage::Ready:
        case Stage::Writing:
          return 3;
        default:
          return 2;
      }
    };
    Connection* victim = nullptr;
    uint64_t victim_serial = 0;
    for (auto& [serial, c] : connections) {
      if (c.dead) continue;
      if (!victim || rank(c.stage) < rank(victim->stage) ||
          (rank(c.stage) == rank(victim->stage) && c.since < victim->since)) {
        victim = &c;
        victim_serial = serial;
      }
    }
    if (!victim) return false;
    Drop(*victim, victim_serial);
    return true;
  }

  void Accept() {
    for (int accepted = 0; accepted < kAcceptsPerTurn; ++accepted) {
      if (live >= limits.max_connections && !Evict()) return;
      const int fd = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (fd < 0) {
        if (errno == EINTR || errno == ECONNABORTED) continue;
        // Out of descriptors: the oldest idle connection gives its own up.
        if ((errno == EMFILE || errno == ENFILE) && Evict()) continue;
        return;
      }
      const int yes = 1;
      setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
      const uint64_t serial = ++last_serial;
      Connection& c = connections[serial];
      c.fd = fd;
      c.since = now;
      c.events = EPOLLIN;
      epoll_event event{.events = EPOLLIN, .data = {.u64 = serial}};
      epoll_ctl(poller, EPOLL_CTL_ADD, fd, &event);
      ++live;
    }
  }

  void Run() {
    epoll_event events[kMaxEvents];
    Clock::time_point swept = now;
    for (;;) {
      const int timeout = ready.empty() ? static_cast<int>(kSweepInterval.count()) : 0;
      const int count = epoll_wait(poller, events, kMaxEvents, timeout);
      if (count < 0 && errno != EINTR) throw std::runtime_error("the server cannot wait for connections");
      now = Clock::now();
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
      if (now - swept >= kSweepInterval) {
        Sweep();
        swept = now;
      }
      Reap();
    }
  }
};

HttpServer::HttpServer(HttpLimits limits, Handler handler) : loop_(std::make_unique<Loop>()) {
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
  loop_->limits = limits;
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
