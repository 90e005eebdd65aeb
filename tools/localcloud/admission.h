#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace yx::localcloud {

/// What a caller may cost the server: time, memory and connections.
struct HttpLimits {
  size_t max_body_bytes = 32 << 20;
  size_t max_head_bytes = 16 << 10;
  /// Of what all the bodies being received may take, each the room that it has been given as its bytes came. An
  /// eighth is kept for the first bytes of each body, which is all that an ordinary call needs: so a few machines
  /// sending large bodies leave the others their logins, saves and reports. One machine may take no more than its
  /// share of either: half of the rest, or one body of the largest size; a sixteenth of the kept room.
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

/// The time as the server sees it. Tests give one that they move.
using ServerClock = std::function<std::chrono::steady_clock::time_point()>;

/// Which of the server's bounds of time holds a connection.
enum class Wait {
  Idle,     ///< It has begun no request.
  Head,     ///< Its request's head is coming.
  Body,     ///< Its request's body is coming.
  Ready,    ///< Its request is whole, and waits for its turn: no clock runs.
  Reply,    ///< Its reply is going out.
  Closing,  ///< It was refused: its last words go out, and whatever it sends is dropped.
};

/// What is to be done with a connection whose time is out.
enum class Verdict {
  Close,
  HeadTooSlow,  ///< Refused, and told why.
  BodyTooSlow,
};

/// Decides what each connection may cost: which are let in and which make room for them, the memory that bodies and
/// replies may take, and how long each wait may last. It knows no descriptor and no byte, only what the server tells
/// it, and reads the time from its clock alone. So every bound is the same on a fast machine and a busy one.
class Admission {
 public:
  using Id = uint64_t;

  explicit Admission(HttpLimits limits, ServerClock clock = std::chrono::steady_clock::now);

  const HttpLimits& limits() const { return limits_; }

  /// Takes a new connection of the machine, waiting idle. Says which connection, if any, is to be closed to make room
  /// for it: of its own machine when that holds its share, so that one machine's crowd cannot push the others out.
  std::optional<Id> Open(Id id, const std::string& machine);
  /// Forgets a connection, and gives back what it held.
  void Close(Id id);
  /// Starts the clock of the connection's next wait. A request that is whole waits for its turn.
  void Enter(Id id, Wait wait);
  /// The requests to serve now, in turn, of those that are whole: one that came with a small body before one that
  /// came with a large body, which takes the handler longer, but never more than `kSmallPerLarge` of them in a row,
  /// and one large one at most, after which the server reads what has come. So an ordinary call waits for at most
  /// one large one, and a large one is not held back for ever.
  std::vector<Id> Turn();
  bool HasReady() const { return !small_ready_.empty() || !large_ready_.empty(); }

  /// Room for a body that needs `needed` bytes in all, and can use no more than `usable`: a step ahead of what is
  /// needed where there is room for it, else just that, else nothing, and the server is busy.
  std::optional<size_t> Room(Id id, size_t needed, size_t usable);
  /// The body is gone, kept or refused: its room is free.
  void Free(Id id);
  /// Bytes of the body that have come so far, which its pace is judged by; a reply's count as they are sent.
  void Moved(Id id, size_t bytes);

  /// Whether a reply of `size` bytes may be kept to be sent beside those going out. A small one always may.
  bool MayReply(Id id, size_t size) const;
  /// Bytes queued to go out, and bytes that went.
  void Queued(Id id, size_t bytes);
  void Sent(Id id, size_t bytes);

  /// Whether `kSweepInterval` has passed since it last said so: the server looks for waits that are out no oftener.
  bool SweepDue();
  /// The connections whose wait is out, and what to do with each.
  std::vector<std::pair<Id, Verdict>> Expired() const;
  /// A connection to close to make room, of that machine's if one is given: one that is only being closed, then of
  /// the machine that holds most, one whose request is coming, slowest first, then the one idle longest. One whose
  /// request is whole is never closed, and so one just opened goes last.
  std::optional<Id> Victim(const std::string* machine = nullptr) const;

  /// Of the bound on bodies, what is taken in all and by the machine.
  size_t bodies() const { return small_ + large_; }
  size_t bodies(const std::string& machine) const;
  size_t replies() const { return replies_; }

  /// The room a body is given at once, and what counts as an ordinary call's: within it, a body takes the kept room.
  static constexpr size_t kFirstRoom = 16 << 10;
  static constexpr size_t kOrdinaryBody = 128 << 10;
  static constexpr size_t kSmallReply = 64 << 10;
  static constexpr std::chrono::milliseconds kSweepInterval{250};
  static constexpr int kSmallPerLarge = 8;
  static constexpr size_t kRequestsPerTurn = 64;

 private:
  struct Connection {
    std::string machine;
    Wait wait = Wait::Idle;
    std::chrono::steady_clock::time_point since;
    size_t room = 0;     ///< Of the bound on bodies.
    size_t moved = 0;    ///< Of the body or the reply, since its wait began.
    size_t waiting = 0;  ///< Bytes of replies queued and not yet sent.
  };
  struct Machine {
    size_t connections = 0;
    size_t small = 0;  ///< Of its bodies' room, what lies within their first `kOrdinaryBody`.
    size_t large = 0;  ///< And beyond.
    size_t replies = 0;
  };

  size_t KeptRoom() const { return limits_.bodies_in_memory / 8; }
  size_t Share(size_t bound) const;
  bool Take(Connection& c, size_t more);
  bool Late(const Connection& c, std::chrono::steady_clock::time_point now) const;

  HttpLimits limits_;
  ServerClock clock_;
  std::unordered_map<Id, Connection> connections_;
  std::unordered_map<std::string, Machine> machines_;
  size_t small_ = 0, large_ = 0, replies_ = 0;
  std::deque<Id> small_ready_, large_ready_;
  int small_run_ = 0;  ///< Small ones served since the last large one.
  std::chrono::steady_clock::time_point swept_;
};

}  // namespace yx::localcloud
