#include "http_parser.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace yx::localcloud {
namespace {

constexpr size_t kMaxChunkLine = 1024;
constexpr size_t kMaxChunkDigits = 15;
constexpr size_t kMaxLengthDigits = 18;
constexpr size_t kKeptBuffer = 16 << 10;  ///< A buffer larger than this is shrunk to what it holds.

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

/// Gives a string's memory back, which assigning an empty one would keep.
void Release(std::string& text) { std::string().swap(text); }

bool IsControl(unsigned char c) { return (c < ' ' && c != '\t') || c == 0x7f; }

bool Equals(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

/// A host and port as a Host header or an absolute target gives them: a name, an IPv4 or a bracketed IPv6 address.
bool IsAuthority(std::string_view text) {
  return std::ranges::all_of(text, [](unsigned char c) {
    return std::isalnum(c) ||
           std::string_view("-._~!$&'()*+,;=:[]%").find(static_cast<char>(c)) != std::string_view::npos;
  });
}

/// Where the head ends: just past its first empty line, or npos. A line may end in a bare new line.
size_t HeadEnd(std::string_view in, size_t& scanned) {
  for (size_t at = in.find('\n', scanned); at != std::string_view::npos; at = in.find('\n', at + 1)) {
    if (at >= 1 && in[at - 1] == '\n') return at + 1;
    if (at >= 2 && in[at - 1] == '\r' && in[at - 2] == '\n') return at + 1;
  }
  scanned = in.size() < 2 ? 0 : in.size() - 2;
  return std::string_view::npos;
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

/// The line that starts `in`, without its end, which is a new line after at most one carriage return. A carriage
/// return anywhere else makes it none.
std::optional<std::string_view> Line(std::string_view in, size_t end) {
  std::string_view line = in.substr(0, end);
  if (line.ends_with('\r')) line.remove_suffix(1);
  if (std::ranges::any_of(line, IsControl)) return std::nullopt;
  return line;
}

}  // namespace

RequestParser::Event RequestParser::Refuse(int status, const char* message) {
  refusal_ = {status, message};
  stage_ = Stage::Done;
  whole_ = false;
  Release(request_.body);
  request_ = {};
  granted_ = 0;
  Release(in_);
  at_ = 0;
  return Event::Refused;
}

void RequestParser::Consume(size_t bytes) {
  at_ += bytes;
  if (stage_ == Stage::Body) body_bytes_ += bytes;
  if (at_ < in_.size()) return;
  if (in_.capacity() > kKeptBuffer) {
    Release(in_);
  } else {
    in_.clear();
  }
  at_ = 0;
}

void RequestParser::Grant(size_t bytes) {
  if (stage_ == Stage::Done || bytes <= granted_) return;
  granted_ = std::min(bytes, limits_.max_body_bytes);
  // A string's own growth could take twice what is granted.
  std::string body;
  body.reserve(granted_);
  body.append(request_.body);
  request_.body.swap(body);
}

Request RequestParser::Take() {
  Request request = std::move(request_);
  request_ = {};
  stage_ = Stage::Idle;
  whole_ = false;
  length_.reset();
  chunked_ = false;
  wants_continue_ = false;
  head_told_ = false;
  left_ = 0;
  trailers_ = 0;
  body_bytes_ = 0;
  granted_ = 0;
  room_needed_ = 0;
  return request;
}

RequestParser::Event RequestParser::Next() {
  const Event event = Read();
  // What waits for more is kept in a buffer of its own size: many connections hold a little each.
  if (event == Event::More) {
    in_.erase(0, at_);
    at_ = 0;
    if (in_.capacity() > kKeptBuffer && in_.capacity() > 2 * in_.size()) in_.shrink_to_fit();
  }
  return event;
}

RequestParser::Event RequestParser::Read() {
  try {
    for (;;) {
      const std::string_view in = Unread();
      switch (stage_) {
        case Stage::Idle: {
          // Empty lines before a request are passed over.
          const size_t start = in.find_first_not_of("\r\n");
          Consume(start == std::string_view::npos ? in.size() : start);
          if (start == std::string_view::npos) return Event::More;
          stage_ = Stage::Head;
          scanned_ = 0;
          break;
        }
        case Stage::Head: {
          const size_t end = HeadEnd(in, scanned_);
          if (end == std::string_view::npos ? in.size() > limits_.max_head_bytes : end > limits_.max_head_bytes) {
            return Refuse(431, "请求头过长");
          }
          if (end == std::string_view::npos) return Event::More;
          ParseHead(in.substr(0, end));
          Consume(end);
          if (!chunked_ && length_.value_or(0) == 0) {
            stage_ = Stage::Done;
            whole_ = true;
            break;
          }
          stage_ = Stage::Body;
          part_ = chunked_ ? Part::ChunkSize : Part::Data;
          left_ = length_.value_or(0);
          return Event::Head;
        }
        case Stage::Body:
          switch (part_) {
            case Part::Data: {
              // Room is asked for what has come, never for what the head or a chunk's size says will: a caller who
              // declares much and sends little holds only what he sent.
              const size_t size = std::min(left_, in.size());
              if (size == 0) return Event::More;
              if (request_.body.size() + size > granted_) {
                room_needed_ = request_.body.size() + size;
                return Event::Room;
              }
              request_.body.append(in.substr(0, size));
              left_ -= size;
              Consume(size);
              if (left_ > 0) return Event::More;
              if (chunked_) {
                part_ = Part::ChunkEnd;
              } else {
                stage_ = Stage::Done;
                whole_ = true;
              }
              break;
            }
            case Part::ChunkSize: {
              const size_t end = in.find('\n');
              if ((end == std::string_view::npos ? in.size() : end) > kMaxChunkLine) return Refuse(400, "分块无效");
              if (end == std::string_view::npos) return Event::More;
              const std::optional<std::string_view> line = Line(in, end);
              if (!line) return Refuse(400, "分块无效");
              const std::string_view digits = Trimmed(line->substr(0, line->find(';')));
              if (digits.empty() ||
                  !std::ranges::all_of(digits, [](unsigned char c) { return std::isxdigit(c) != 0; })) {
                return Refuse(400, "分块无效");
              }
              // A chunk that cannot fit is refused at its size, before any of it is read.
              if (digits.size() > kMaxChunkDigits) return Refuse(413, "请求体过大");
              const size_t size = std::stoull(std::string(digits), nullptr, 16);
              if (request_.body.size() + size > limits_.max_body_bytes) return Refuse(413, "请求体过大");
              Consume(end + 1);
              left_ = size;
              part_ = size > 0 ? Part::Data : Part::Trailers;
              break;
            }
            case Part::ChunkEnd: {
              if (in.empty() || in == "\r") return Event::More;
              const size_t size = in.starts_with("\r\n") ? 2 : in.starts_with('\n') ? 1 : 0;
              if (size == 0) return Refuse(400, "分块无效");
              Consume(size);
              part_ = Part::ChunkSize;
              break;
            }
            case Part::Trailers: {
              const size_t end = in.find('\n');
              if ((end == std::string_view::npos ? in.size() : end) + trailers_ > limits_.max_head_bytes) {
                return Refuse(431, "请求头过长");
              }
              if (end == std::string_view::npos) return Event::More;
              const std::optional<std::string_view> line = Line(in, end);
              if (!line) return Refuse(400, "请求头无效");
              trailers_ += end + 1;
              Consume(end + 1);
              if (line->empty()) {
                stage_ = Stage::Done;
                whole_ = true;
              }
              break;
            }
          }
          break;
        case Stage::Done:
          return whole_ ? Event::Request : Event::Refused;
      }
    }
  } catch (const HttpRefusal& refusal) {
    return Refuse(refusal.status, refusal.message);
  }
}

void RequestParser::ParseTarget(std::string_view target) {
  if (target.empty() || std::ranges::any_of(target, [](unsigned char c) { return c <= ' ' || c == 0x7f; })) {
    throw HttpRefusal{400, "请求行无效"};
  }
  if (target.starts_with('/')) {
    request_.target = target;
    return;
  }
  // The absolute form, which a server must take though clients send it only to proxies. Its host is the one that
  // counts, whatever the Host header says.
  const size_t colon = target.find("://");
  const std::string_view scheme = target.substr(0, colon);
  if (colon == std::string_view::npos || !(Equals(scheme, "http") || Equals(scheme, "https"))) {
    throw HttpRefusal{400, "请求行无效"};
  }
  std::string_view rest = target.substr(colon + 3);
  const size_t path = rest.find_first_of("/?#");
  const std::string_view authority = rest.substr(0, path);
  rest.remove_prefix(authority.size());
  if (authority.empty() || !IsAuthority(authority) || rest.starts_with('#')) throw HttpRefusal{400, "请求行无效"};
  request_.origin = (Equals(scheme, "https") ? "https://" : "http://") + std::string(authority);
  request_.target = rest.starts_with('/') ? std::string(rest) : "/" + std::string(rest);
}

void RequestParser::ParseHead(std::string_view head) {
  request_ = {};
  const std::vector<std::string_view> lines = Lines(head);
  if (lines.empty()) throw HttpRefusal{400, "请求无效"};
  const std::string_view line = lines[0];
  const size_t first = line.find(' '), last = line.rfind(' ');
  if (first == std::string_view::npos || first == last) throw HttpRefusal{400, "请求行无效"};
  const std::string_view method = line.substr(0, first), target = line.substr(first + 1, last - first - 1),
                         version = line.substr(last + 1);
  if (!IsToken(method)) throw HttpRefusal{400, "请求行无效"};
  ParseTarget(target);
  if (version != "HTTP/1.1" && version != "HTTP/1.0") {
    throw HttpRefusal{version.starts_with("HTTP/") ? 505 : 400, "不支持这个协议版本"};
  }
  const bool older = version == "HTTP/1.0";
  head_only_ = method == "HEAD";
  request_.method = head_only_ ? "GET" : std::string(method);
  keep_alive_ = !older;

  std::optional<std::string_view> host;
  bool two_hosts = false;
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::string_view header = lines[i];
    const size_t colon = header.find(':');
    if (colon == std::string_view::npos || !IsToken(header.substr(0, colon))) throw HttpRefusal{400, "请求头无效"};
    const std::string_view name = header.substr(0, colon), value = Trimmed(header.substr(colon + 1));
    if (std::ranges::any_of(value, IsControl)) throw HttpRefusal{400, "请求头无效"};
    request_.headers.emplace(name, value);
    if (Equals(name, "Content-Length")) {
      if (value.empty() || value.size() > kMaxLengthDigits ||
          !std::ranges::all_of(value, [](unsigned char c) { return std::isdigit(c) != 0; })) {
        throw HttpRefusal{400, "请求体长度无效"};
      }
      const size_t given = std::stoull(std::string(value));
      if (length_ && *length_ != given) throw HttpRefusal{400, "请求体长度无效"};
      length_ = given;
    } else if (Equals(name, "Transfer-Encoding")) {
      if (!Equals(value, "chunked") || chunked_) throw HttpRefusal{501, "不支持这种传输编码"};
      chunked_ = true;
    } else if (Equals(name, "Connection")) {
      for (std::string_view options = value; !options.empty();) {
        const size_t comma = options.find(',');
        const std::string_view option = Trimmed(options.substr(0, comma));
        if (Equals(option, "close")) keep_alive_ = false;
        if (Equals(option, "keep-alive") && older) keep_alive_ = true;
        options.remove_prefix(comma == std::string_view::npos ? options.size() : comma + 1);
      }
    } else if (Equals(name, "Expect")) {
      if (!Equals(value, "100-continue")) throw HttpRefusal{417, "不支持这个期望"};
      wants_continue_ = !older;
    } else if (Equals(name, "Host")) {
      two_hosts = two_hosts || host.has_value();
      host = value;
    }
  }
  // Without exactly one host, two servers behind one address could each take the request as their own.
  if (two_hosts || (!older && !host) || (host && !IsAuthority(*host))) throw HttpRefusal{400, "请求须注明一个主机"};
  if (request_.origin.empty()) request_.origin = "http://" + std::string(host.value_or(""));

  // Two lengths that disagree are how a request is smuggled past whatever stands in front of the server.
  if (chunked_ && (length_ || older)) throw HttpRefusal{400, "请求体长度无效"};
  if (length_ && *length_ > limits_.max_body_bytes) throw HttpRefusal{413, "请求体过大"};
  // Read to its end, a body without a length would have no bound but the caller's patience.
  if (!chunked_ && !length_ && (method == "POST" || method == "PUT" || method == "PATCH")) {
    throw HttpRefusal{411, "请求须注明长度"};
  }
}

}  // namespace yx::localcloud
