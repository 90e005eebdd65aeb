#include "framework/core/bytes.h"
#include "framework/services/security/aes.h"
#include "framework/services/security/digests.h"
#include "framework/services/security/request_proof.h"
#include "localcloud/call.h"
#include "localcloud/objects.h"

namespace yx::localcloud {
namespace {

constexpr int kVisitor = 0;
constexpr int kLastAuthSource = 6;
constexpr int kNotFound = 404;
constexpr int kNotYourAccount = 403;
constexpr int kNotYourPlayer = 6003;
// Nine digits: a positive 32-bit number, and never the id of a robot tower.
constexpr int64_t kFirstId = 100'000'000;
constexpr int64_t kIdCount = 900'000'000;
constexpr size_t kKeyBytes = 16;
constexpr int64_t kSecondsPerHour = 3600;
constexpr int kTooMany = 429;

constexpr const char* kNotYours = "未能证实是本人的游戏，不予受理";

/// Ids are drawn from the login rather than counted up, so that a store which has been lost does not hand a returning
/// player's id to a stranger.
int64_t FreeId(Database& db, Sql is_taken, const std::string& login) {
  int64_t offset = std::stoll(SHA::GetSHA256Hash(login).substr(0, 12), nullptr, 16) % kIdCount;
  while (db.First(is_taken, {kFirstId + offset})) offset = (offset + 1) % kIdCount;
  return kFirstId + offset;
}

/// Counts an account or a player that a caller makes against the bound of his network address. The game's own
/// backend has no address and no bound.
void CountNewAccount(Call& call) {
  if (call.peer.empty() || call.db.IsReadOnly()) return;
  const int64_t since = call.Now() - kSecondsPerHour;
  call.db.Run("DELETE FROM arrivals WHERE at <= ?", {since});
  if (call.db.First("SELECT count(*) FROM arrivals WHERE peer = ?", {call.peer})->Int(0) >=
      call.file_limits.new_accounts_per_hour) {
    throw HttpError(kTooMany, "此处新开的账号过多，请过一个时辰再试");
  }
  call.db.Run("INSERT INTO arrivals VALUES (?, ?)", {call.peer, call.Now()});
}

/// Only the hash of a key is kept: the secret of its proofs, which a caller shows without sending it.
std::string KeyHash(std::string_view key) { return key.empty() ? "" : RequestProof::SecretOf(key); }

/// Whether the caller proves the key whose hash is `held`.
bool SendsKey(const Call& call, const std::string& held) {
  const std::string& sent = call.key_hash;
  if (sent.empty() || sent.size() != held.size()) return false;
  unsigned char difference = 0;
  for (size_t i = 0; i < held.size(); ++i) difference |= static_cast<unsigned char>(sent[i] ^ held[i]);
  return difference == 0;
}

/// Gives the rows of a login that have no key yet the key that its game sends from then on: the device's older player,
/// its visitor account and the account and player that the login names share one, so that a game needs a single key.
/// The caller's own key, when he proves one that the store knows, or else a new one, which travels only in the reply
/// to the login. A row that holds a key keeps it: the caller has shown that it is his, or the login does not name it.
void GiveKey(Call& call, const std::string& device, std::optional<int64_t> account, std::optional<int64_t> player) {
  if (call.db.IsReadOnly()) return;
  std::string hash = call.key_hash;
  if (hash.empty()) {
    call.issued_key = ToHex(SecureRandomBytes(kKeyBytes));
    hash = KeyHash(call.issued_key);
  }
  call.db.Run("UPDATE players SET key_hash = ?1 WHERE ((device_id = ?2 AND ?2 <> '') OR id = ?3) AND key_hash = ''",
              {hash, device, player.value_or(0)});
  call.db.Run(
      "UPDATE accounts SET key_hash = ?1 WHERE ((auth_source = 0 AND auth_id = ?2 AND ?2 <> '') OR id = ?3) AND "
      "key_hash = ''",
      {hash, device, account.value_or(0)});
}

/// Whether a row holds a key that the caller does not prove. A login for it then gets a row of its own: the device id
/// or the login source's id is read in the clear on the way and, for a desktop's older games, follows from what any
/// user of the machine can read, so only the key shows that a caller is the one who holds it.
bool IsSomeoneElses(const Call& call, const std::string& held) { return !held.empty() && !SendsKey(call, held); }

Json CreateUser(Call& call, const Json& arguments) {
  const int64_t source = RequireInt(arguments, "authSource", kVisitor, kLastAuthSource);
  // A device without an identifier cannot be recognised, and gets a new visitor account each time.
  const std::string auth_id = source == kVisitor ? OptionalText(arguments, "authId") : RequireText(arguments, "authId");
  // A caller who proves a key logs in to its account of this source, whatever id he names: the key is what shows who
  // he is, and it brings back a player whose folder was lost, once the host has given him a new one.
  std::optional<Row> known =
      call.db.First("SELECT id, key_hash FROM accounts WHERE auth_source = ?1 AND key_hash = ?2 AND ?2 <> '' LIMIT 1",
                    {source, call.key_hash});
  const bool is_by_key = known.has_value();
  if (!known) {
    known = call.db.First("SELECT id, key_hash FROM accounts WHERE auth_source = ?1 AND auth_id = ?2 AND ?2 <> ''",
                          {source, auth_id});
  }
  const bool is_taken = known && IsSomeoneElses(call, known->Text(1));
  const bool is_new = !known || is_taken;
  const int64_t id = !is_new ? known->Int(0)
                             : FreeId(call.db, "SELECT 1 FROM accounts WHERE id = ?",
                                      "account:" + (auth_id.empty() || is_taken ? NewObjectId() : auth_id));
  if (is_new) {
    CountNewAccount(call);
    call.db.Run(
        "INSERT INTO accounts (id, auth_source, auth_id, union_id, channel, created_at) VALUES (?, ?, ?, ?, ?, ?)",
        {id, source, is_taken ? "" : auth_id, OptionalText(arguments, "unionId"), arguments.Get("channel").AsInt(),
         call.Now()});
  }
  // The device's rows are keyed only by a login that names them.
  GiveKey(call, source == kVisitor && !is_taken && !is_by_key ? auth_id : "", id, std::nullopt);
  return Json::Object({{"userId", id}, {"isVisitor", source == kVisitor}});
}

Json QueryUser(Call& call, const Json& arguments) {
  const int64_t id = arguments.Get("userId").AsInt64();
  if (id <= 0 || id > kMaxInt32) throw Refusal(kNotFound, "账号不存在");
  const auto find = [&] {
    return call.db.First(
        "SELECT frozen, auth_source, auth_id, union_id, channel, created_at FROM accounts WHERE id = ?", {id});
  };
  // An id that this store has never seen is adopted: losing the store must not lock a player out of a local save.
  // It gets no key, since nothing proves whose it is. A known one is only read, which a store on a full disk can still
  // do.
  if (!find()) {
    CountNewAccount(call);
    call.db.Run(
        "INSERT INTO accounts (id, auth_source, auth_id, union_id, channel, created_at) VALUES (?, ?, ?, '', 0, ?)",
        {id, kVisitor, OptionalText(arguments, "authId"), call.Now()});
  }
  CheckAccount(call, id);
  const Row account = *find();
  // A visitor's login is the device identifier, which opens the player's saves: only a caller who knows it sees it.
  const bool may_see_login = account.Int(1) != kVisitor || OptionalText(arguments, "authId") == account.Text(2);
  return Json::Object({{"freezing", account.Int(0) != 0},
                       {"authSource", account.Int(1)},
                       {"authId", may_see_login ? account.Text(2) : ""},
                       {"unionId", account.Text(3)},
                       {"channel", account.Int(4)},
                       {"createAtUnixTime", account.Int(5)}});
}

Json CreateOrGetSimpleUserInfo(Call& call, const Json& arguments) {
  const std::string device = RequireText(arguments, "uniqueIdInfo");
  // As for an account: a proven key names its player, whatever device the login names.
  std::optional<Row> player =
      call.db.First("SELECT id, key_hash FROM players WHERE key_hash = ?1 AND ?1 <> '' LIMIT 1", {call.key_hash});
  const bool is_by_key = player.has_value();
  if (!player) player = call.db.First("SELECT id, key_hash FROM players WHERE device_id = ?", {device});
  const bool is_taken = player && IsSomeoneElses(call, player->Text(1));
  if (!player || is_taken) {
    CountNewAccount(call);
    // One whose device already has a player that he cannot prove gets one apart, found from then on by his key.
    const int64_t id =
        FreeId(call.db, "SELECT 1 FROM players WHERE id = ?", "player:" + (is_taken ? NewObjectId() : device));
    // Without a device id (null, which no login names), so that its own key alone finds it.
    call.db.Run("INSERT INTO players (id, object_id, device_id) VALUES (?, ?, NULLIF(?, ''))",
                {id, NewObjectId(), is_taken ? "" : device});
    player = call.db.First("SELECT id, key_hash FROM players WHERE id = ?", {id});
  }
  const int64_t id = player->Int(0);
  GiveKey(call, is_taken || is_by_key ? "" : device, std::nullopt, id);
  const Row found = *call.db.First("SELECT frozen FROM players WHERE id = ?", {id});
  return Json::Object({{"uid", std::to_string(id)}, {"freezing", found.Int(0) != 0}});
}

}  // namespace

void CheckPlayer(Call& call, std::string_view uid) {
  const std::optional<Row> player = call.db.First("SELECT key_hash FROM players WHERE id = ?", {uid});
  if (!player || player->Text(0).empty() || !SendsKey(call, player->Text(0))) {
    throw Refusal(kNotYourPlayer, kNotYours);
  }
}

bool CheckAccount(Call& call, int64_t id) {
  // The game keeps its saves under either id: the archive under the account's, the records under the player's.
  const std::vector<Row> owners = call.db.All(
      "SELECT key_hash FROM accounts WHERE id = ?1 UNION ALL SELECT key_hash FROM players WHERE id = ?1", {id});
  if (owners.empty()) throw Refusal(kNotYourAccount, kNotYours);
  bool is_keyed = false;
  for (const Row& owner : owners) {
    if (owner.Text(0).empty()) continue;
    if (!SendsKey(call, owner.Text(0))) throw Refusal(kNotYourAccount, kNotYours);
    is_keyed = true;
  }
  return is_keyed;
}

std::optional<std::string> GiveNewKey(Database& db, int64_t player) {
  const std::optional<Row> held = db.First("SELECT key_hash FROM players WHERE id = ?", {player});
  if (!held) return std::nullopt;
  std::string key = ToHex(SecureRandomBytes(kKeyBytes));
  Transaction transaction(db);
  if (!held->Text(0).empty()) {
    db.Run("UPDATE accounts SET key_hash = ?1 WHERE key_hash = ?2", {KeyHash(key), held->Text(0)});
  }
  db.Run("UPDATE players SET key_hash = ? WHERE id = ?", {KeyHash(key), player});
  transaction.Commit();
  return key;
}

std::optional<std::string> KeyHolder(Call& call) {
  if (call.key_hash.empty()) return std::nullopt;
  const std::optional<Row> player =
      call.db.First("SELECT CAST(id AS TEXT) FROM players WHERE key_hash = ?", {call.key_hash});
  if (!player) return std::nullopt;
  return player->Text(0);
}

std::span<const Function> AccountFunctions() {
  static constexpr Function kFunctions[] = {
      {"CreateUser", Protocol::Newer, CreateUser},
      {"QueryUser", Protocol::Newer, QueryUser},
      {"CreateOrGetSimpleUserInfo", Protocol::Older, CreateOrGetSimpleUserInfo},
  };
  return kFunctions;
}

}  // namespace yx::localcloud
