#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_set>

#include "engine/time/date_time.h"
#include "localcloud/file_limits.h"
#include "localcloud/game_rules.h"
#include "localcloud/world.h"

namespace yx::localcloud {

class Database;

/// A web request, however it arrived.
struct Request {
  std::string method;
  std::string origin;  ///< The scheme and host that the client used; file addresses are built on it.
  std::string target;  ///< Path and query, still escaped.
  std::multimap<std::string, std::string> headers;
  std::string body;
  /// The caller's network address, as the server saw it (for IPv6 its network, of which one machine may hold any
  /// address); empty for the game's own backend. Bounds that a machine must not pass for the others (new players an
  /// hour, say) count by it.
  std::string peer;
};

/// The backend's answer.
struct Reply {
  int status = 200;
  std::string body;
  std::string content_type = "application/json";
};

/// The application that a backend serves.
struct Credentials {
  std::string app_id;
  std::string app_key;
};

/// The time as the backend's host tells it. The stand-alone backend has no engine to ask.
struct HostClock {
  std::function<DateTime()> utc_now;
  int local_offset_seconds = 0;
};

/// The stand-in for the cloud: accounts, saves, notices, redeem codes and the towers, kept in one SQLite file.
class Backend {
 public:
  static constexpr const char* kFileName = "localcloud.db";

  /// The file is opened by the first request. One that is no longer a database is set aside and replaced; one that
  /// cannot be written is only read for as long as this backend lives. When the disk takes no store at all, an empty
  /// one in memory keeps accounts and refuses all else. The date needs no store.
  Backend(std::filesystem::path file, Credentials credentials, HostClock clock, World world = {});
  ~Backend();

  /// Never throws: whatever goes wrong is an error reply, and then nothing has changed. Not thread-safe.
  Reply Handle(const Request& request);

  /// The store itself, for seeding a world. Throws `DatabaseError`.
  Database& Store();
  /// Whether the store lives only in memory (see the constructor).
  bool IsScratch() const { return is_scratch_; }
  /// Bounds the files that callers may keep, in place of the defaults.
  void LimitFiles(const FileLimits& limits) { file_limits_ = limits; }
  /// Bounds each player by these rules of the game, in place of those of the shipped tables.
  void SetRules(const GameRules& rules) { rules_ = rules; }

 private:
  void CheckCredentials(const Request& request) const;
  /// Refuses an object call whose signature was not made within a window of the backend's clock.
  void CheckSignatureTime(const Request& request) const;
  /// The hash of the key that the request's proof shows, or empty when it shows none that the store knows. Refuses a
  /// proof made outside the window, or taken before.
  std::string TakeProof(const Request& request);
  Reply Route(const Request& request);
  void Open();
  bool TryOpenToRead();
  void OpenScratch();
  DateTime FirstCycleStart() const;

  std::filesystem::path file_;
  Credentials credentials_;
  HostClock clock_;
  World world_;
  std::unique_ptr<Database> database_;
  bool is_scratch_ = false;  ///< The store is in memory, for want of a disk that takes one.
  FileLimits file_limits_;
  GameRules rules_;
  /// The digests of the proofs taken within the window, and when each was made. When they are too many the oldest
  /// are forgotten, and no proof made before the last one forgotten is taken.
  std::unordered_set<std::string> used_proofs_;
  std::set<std::pair<int64_t, std::string>> used_proofs_by_time_;
  int64_t proofs_taken_after_;  ///< In milliseconds.
};

}  // namespace yx::localcloud
