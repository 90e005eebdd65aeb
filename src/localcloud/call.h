#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/time/date_time.h"
#include "framework/core/json.h"
#include "localcloud/database.h"
#include "localcloud/file_limits.h"
#include "localcloud/game_rules.h"
#include "localcloud/world.h"

namespace yx::localcloud {

/// What a handler works with while it answers one request.
struct Call {
  Database& db;
  DateTime now;
  std::string origin;
  std::string peer;              ///< The caller's network address; empty for the game's own backend.
  int local_offset_seconds = 0;  ///< Of the backend's host.
  const World* world = nullptr;  ///< What the world's keeper publishes.
  FileLimits file_limits;
  GameRules rules;
  std::string key_hash;    ///< The hash of the account key that the caller's proof showed; empty without one.
  std::string issued_key;  ///< A key that this call gives the caller's game, which it sends from then on.

  int64_t Now() const { return now.ToUnixSeconds(); }
};

/// Ends a request with an HTTP error status.
class HttpError : public std::runtime_error {
 public:
  HttpError(int status, const std::string& message) : std::runtime_error(message), status(status) {}

  int status;
};

/// Input that makes no sense. A cloud function reports it in its own protocol, anything else as status 400.
class BadInput : public HttpError {
 public:
  explicit BadInput(std::string_view what) : HttpError(400, "请求无效：" + std::string(what)) {}
};

/// Ends a cloud function with one of its protocol's error codes.
class Refusal : public std::runtime_error {
 public:
  Refusal(int code, const std::string& message) : std::runtime_error(message), code(code) {}

  int code;
};

/// The two envelopes that a function's answer can travel in.
enum class Protocol { Older, Newer };

/// A cloud function. It returns the members of its reply record.
struct Function {
  std::string_view name;
  Protocol protocol;
  Json (*run)(Call& call, const Json& arguments);
};

/// The member beside "result" in which the backend gives a game its key, once.
inline constexpr const char* kKeyMember = "accountKey";

/// Refuses a call that names a player (the older protocol's id) other than the one whose key the caller sends. A player
/// without a key yet, from before keys, gets one at his game's next start, whose login comes before any such call.
void CheckPlayer(Call& call, std::string_view uid);
/// Refuses a call that names an account (the newer protocol's id, or a player's where the game keeps a save under it)
/// that the store does not know, or whose key the caller does not send. One without a key, which the store took on
/// after it was lost, is open to all. Tells whether a key opened it.
bool CheckAccount(Call& call, int64_t id);
/// Gives a player, and the accounts that share his key, a new key in place of the old, and returns it; nothing when the
/// store has no such player. Throws `DatabaseError`.
std::optional<std::string> GiveNewKey(Database& db, int64_t player);
/// The player whose key the caller sends, or nothing.
std::optional<std::string> KeyHolder(Call& call);

std::span<const Function> AccountFunctions();
std::span<const Function> SaveFunctions();
std::span<const Function> BulletinFunctions();
std::span<const Function> TowerFunctions();
std::span<const Function> RankingFunctions();

inline constexpr int64_t kMaxInt32 = std::numeric_limits<int32_t>::max();
inline constexpr int64_t kMaxInt64 = std::numeric_limits<int64_t>::max();
inline constexpr size_t kMaxShortText = 256;

// Each of these reads one member of an object and throws `BadInput` when it is missing or out of bounds.
int64_t RequireInt(const Json& object, std::string_view name, int64_t low, int64_t high = kMaxInt32);
std::string RequireText(const Json& object, std::string_view name, size_t max_bytes = kMaxShortText);
const Json& RequireObject(const Json& object, std::string_view name);
/// The same for a text that may also be missing, null or empty.
std::string OptionalText(const Json& object, std::string_view name, size_t max_bytes = kMaxShortText);

}  // namespace yx::localcloud
