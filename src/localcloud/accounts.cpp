#include "framework/services/security/digests.h"
#include "localcloud/call.h"
#include "localcloud/objects.h"

namespace yx::localcloud {
namespace {

constexpr int kVisitor = 0;
constexpr int kLastAuthSource = 6;
constexpr int kNotFound = 404;
// Nine digits: a positive 32-bit number, and never the id of a robot tower.
constexpr int64_t kFirstId = 100'000'000;
constexpr int64_t kIdCount = 900'000'000;

/// Ids are drawn from the login rather than counted up, so that a store which has been lost does not hand a returning
/// player's id to a stranger.
int64_t FreeId(Database& db, Sql is_taken, const std::string& login) {
  int64_t offset = std::stoll(SHA::GetSHA256Hash(login).substr(0, 12), nullptr, 16) % kIdCount;
  while (db.First(is_taken, {kFirstId + offset})) offset = (offset + 1) % kIdCount;
  return kFirstId + offset;
}

Json CreateUser(Call& call, const Json& arguments) {
  const int64_t source = RequireInt(arguments, "authSource", kVisitor, kLastAuthSource);
  // A device without an identifier cannot be recognised, and gets a new visitor account each time.
  const std::string auth_id = source == kVisitor ? OptionalText(arguments, "authId") : RequireText(arguments, "authId");
  const std::optional<Row> known =
      call.db.First("SELECT id FROM accounts WHERE auth_source = ?1 AND auth_id = ?2 AND ?2 <> ''", {source, auth_id});
  const int64_t id = known ? known->Int(0)
                           : FreeId(call.db, "SELECT 1 FROM accounts WHERE id = ?",
                                    "account:" + (auth_id.empty() ? NewObjectId() : auth_id));
  if (!known) {
    call.db.Run(
        "INSERT INTO accounts VALUES (?, ?, ?, ?, ?, ?, 0)",
        {id, source, auth_id, OptionalText(arguments, "unionId"), arguments.Get("channel").AsInt(), call.Now()});
  }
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
  // A known one is only read, which a store on a full disk can still do.
  if (!find()) {
    call.db.Run("INSERT INTO accounts VALUES (?, ?, ?, '', 0, ?, 0)",
                {id, kVisitor, OptionalText(arguments, "authId"), call.Now()});
  }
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
  const auto find = [&] { return call.db.First("SELECT id, frozen FROM players WHERE device_id = ?", {device}); };
  if (!find()) {
    const int64_t id = FreeId(call.db, "SELECT 1 FROM players WHERE id = ?", "player:" + device);
    call.db.Run("INSERT INTO players (id, object_id, device_id) VALUES (?, ?, ?)", {id, NewObjectId(), device});
  }
  const Row player = *find();
  return Json::Object({{"uid", std::to_string(player.Int(0))}, {"freezing", player.Int(1) != 0}});
}

}  // namespace

std::span<const Function> AccountFunctions() {
  static constexpr Function kFunctions[] = {
      {"CreateUser", Protocol::Newer, CreateUser},
      {"QueryUser", Protocol::Newer, QueryUser},
      {"CreateOrGetSimpleUserInfo", Protocol::Older, CreateOrGetSimpleUserInfo},
  };
  return kFunctions;
}

}  // namespace yx::localcloud
