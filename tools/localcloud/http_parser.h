#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "localcloud/backend.h"

namespace yx::localcloud {

/// What one request may hold, however it is framed.
struct ParseLimits {
  size_t max_head_bytes = 16 << 10;
  size_t max_body_bytes = 32 << 20;
};

/// Ends a request before it reaches the handler: the status and what the caller is told.
struct HttpRefusal {
  int status = 0;
  const char* message = "";
};

/// Reads the requests of one connection out of its bytes, in order, and nothing else: it knows no descriptor, no clock
/// and no other connection. Whoever feeds it decides what memory a body may take: a body grows only into the room
/// that it is granted.
class RequestParser {
 public:
  enum class Stage {
    Idle,  ///< No byte of a request yet.
    Head,
    Body,  ///< The head is whole and the body is coming.
    Done,  ///< A request is whole, or refused; `Next` says which.
  };

  enum class Event {
    More,     ///< Every byte given is read: more are needed.
    Head,     ///< The head of a request with a body is whole: refuse it, or let its bytes come.
    Room,     ///< Bytes of the body came: `Grant` room for `RoomNeeded()` bytes in all, or more, or refuse.
    Request,  ///< A request is whole: `Take` it.
    Refused,  ///< The bytes are no request; `refusal()` says why. Nothing more is read.
  };

  explicit RequestParser(ParseLimits limits = {}) : limits_(limits) {}

  /// Adds bytes that came, to be read by `Next`.
  void Push(std::string_view bytes) { in_.append(bytes); }
  /// Reads what it holds as far as it can, and says what the caller has to do.
  Event Next();

  /// Lets the body grow to `bytes` in all, which is what it takes of memory.
  void Grant(size_t bytes);
  size_t RoomNeeded() const { return room_needed_; }
  /// The most room that the body can use: its length, or the cap when it comes in chunks.
  size_t RoomUsable() const { return length_.value_or(limits_.max_body_bytes); }
  /// What the body may take, as granted so far.
  size_t Granted() const { return granted_; }

  /// The whole request, after which the next is read. What the request took is given back.
  Request Take();
  /// Gives up the request being read, and the memory that it holds, when its caller is refused for other reasons than
  /// its bytes. Nothing more is read.
  void Abandon() { Refuse(0, ""); }

  Stage stage() const { return stage_; }
  const HttpRefusal& refusal() const { return refusal_; }
  /// The length that the head gives, when the body is not sent in chunks.
  std::optional<size_t> length() const { return length_; }
  bool wants_continue() const { return wants_continue_; }
  /// Of the request being read or taken.
  bool keep_alive() const { return keep_alive_; }
  bool head_only() const { return head_only_; }
  /// Bytes of the body received so far, chunk lines included.
  size_t body_bytes() const { return body_bytes_; }
  /// Bytes read but not yet taken into a request: the start of the next ones.
  size_t buffered() const { return in_.size() - at_; }

 private:
  enum class Part { Data, ChunkSize, ChunkEnd, Trailers };

  Event Read();
  Event Refuse(int status, const char* message);
  void ParseHead(std::string_view head);
  void ParseTarget(std::string_view target);
  std::string_view Unread() const { return std::string_view(in_).substr(at_); }
  void Consume(size_t bytes);

  ParseLimits limits_;
  std::string in_;
  size_t at_ = 0;       ///< Of `in_`, what is read.
  size_t scanned_ = 0;  ///< Of what is unread, searched for the end of the head.
  Stage stage_ = Stage::Idle;
  Part part_ = Part::Data;
  Request request_;
  HttpRefusal refusal_;
  bool whole_ = false;  ///< Whether `Done` means a whole request rather than a refusal.
  std::optional<size_t> length_;
  bool chunked_ = false;
  bool wants_continue_ = false;
  bool keep_alive_ = true;
  bool head_only_ = false;
  bool head_told_ = false;  ///< Whether `Head` was said for the request.
  size_t left_ = 0;         ///< Of the body or the chunk.
  size_t trailers_ = 0;
  size_t body_bytes_ = 0;
  size_t granted_ = 0;
  size_t room_needed_ = 0;
};

}  // namespace yx::localcloud
