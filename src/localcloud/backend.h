#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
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
  /// For the host: gives the player with this id, and the accounts that share his key, a new key in place of the old,
  /// which his game may prove from then on, in a data folder of its own. Nothing when there is no such player. The old
  /// key no longer works. Throws `DatabaseError`.
  std::optional<std::string> GiveNewKey(int64_t player);
  /// Bounds the proofs remembered for one key and for all together, in place of the defaults.
  void LimitProofs(size_t per_key, size_t in_all) {
    most_proofs_per_key_ = per_key;
    most_proofs_ = in_all;
  }

 private:
  void CheckCredentials(const Request& request) const;
  /// Refuses an object call whose signature was not made within a window of the backend's clock.
  void CheckSignatureTime(const Request& request) const;
  /// A proof that showed a key the store knows.
  struct ShownProof {
    std::string secret;  ///< The key's hash.
    int64_t milliseconds = 0;
    std::string digest;
  };
  /// The proofs of one key taken within the window, by their digests and by when they were made.
  struct KeyProofs {
    std::unordered_set<std::string> digests;
    std::set<std::pair<int64_t, std::string>> by_time;
    int64_t taken_after = 0;  ///< In milliseconds: the last of them forgotten. None made at or before it is taken.
  };
  /// The key that the request's proof shows, or nothing when it shows none that the store knows. Refuses a proof made
  /// outside the window, or taken before; it is taken only once the request is served (see `RememberProof`).
  std::optional<ShownProof> CheckProof(const Request& request);
  void RememberProof(const ShownProof& proof);
  void ForgetOldestProof(std::unordered_map<std::string, KeyProofs>::iterator key);
  /// Forgets the proofs made before the window, and the keys that have none left to keep.
  void ForgetExpiredProofs(int64_t now);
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
  /// The proofs taken within the window, by key, so that what one key sends never keeps out another's.
  std::unordered_map<std::string, KeyProofs> proofs_;
  size_t proofs_remembered_ = 0;
  std::optional<ShownProof> pending_proof_;  ///< The proof of the request being handled, taken once it is served.
  size_t most_proofs_per_key_;
  size_t most_proofs_;
  int64_t started_at_;  ///< In milliseconds. The proofs taken before a restart are forgotten with it.
};

}  // namespace yx::localcloud
