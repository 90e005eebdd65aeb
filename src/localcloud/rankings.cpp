#include <algorithm>

#include "localcloud/call.h"
#include "localcloud/objects.h"

namespace yx::localcloud {
namespace {

constexpr int64_t kSecondsPerDay = 86400;
constexpr int kMaxRows = 200;
constexpr int kNotRanked = -1;
constexpr int kNotAtTheTop = 6005;
constexpr int kNotThisCycle = 6007;

// Both give user, name, icon, level and the ranked value. Whoever came first wins a tie.
constexpr Sql kByForce =
    "SELECT user_id, name, icon, lvl, force FROM rankings WHERE cycle = ? ORDER BY force DESC, soared_at, rowid";
constexpr Sql kByTime =
    "SELECT user_id, name, icon, lvl, soared_at FROM rankings WHERE cycle = ? ORDER BY soared_at, rowid";

// No place on earth is further than this from Greenwich.
constexpr int64_t kWidestOffsetSeconds = 14 * 3600;

/// The length of a ranking cycle and the start of the first.
struct Cycles {
  int64_t first_start;
  int64_t period;
};

Cycles ReadCycles(Call& call) {
  const Row world = call.db.First("SELECT rank_start, rank_days FROM world").value();
  return {world.Int(0), std::max<int64_t>(world.Int(1), 1) * kSecondsPerDay};
}

/// The cycle that a time lies in somewhere on earth, at least the first.
int64_t CycleAt(const Cycles& cycles, int64_t time) {
  return std::max<int64_t>(time - cycles.first_start, 0) / cycles.period;
}

/// The cycle that a request names: the one that its player's clock is in, whatever his time zone, since each player's
/// cycles begin at his own midnight. Without one it is the cycle of the backend's own clock.
int64_t CycleOf(Call& call, const Json& arguments) {
  const Cycles cycles = ReadCycles(call);
  if (arguments.Get("cycle").IsNull()) return CycleAt(cycles, call.Now());
  // No player's clock can be in a later cycle than the one that begins first, east of everyone.
  return RequireInt(arguments, "cycle", 0,
                    CycleAt(cycles, call.Now() + kWidestOffsetSeconds - call.local_offset_seconds));
}

/// When the tower soared, by what the store knows: the time that the game sends when it lies after the stored tower
/// came to its top and not ahead of the backend's clock, as for an entry that waited out an outage; else the time of
/// its arrival.
int64_t SoarTime(Call& call, const std::string& user, const Json& arguments) {
  if (arguments.Get("soaredAt").IsNull()) return call.Now();
  const int64_t time = RequireInt(arguments, "soaredAt", 0, kMaxInt64);
  const std::optional<Row> topped =
      call.db.First("SELECT topped_at FROM tower_progress WHERE user_id = ? AND topped_at NOT NULL", {user});
  // A tower that came to its top before the store kept the time soars no earlier than now.
  const int64_t earliest = topped ? topped->Int(0) : call.Now();
  return time >= earliest && time <= call.Now() ? time : call.Now();
}

/// An entry belongs to the cycle that its soar lies in on its player's clock: one that some clock on earth shows at
/// that time.
int64_t EntryTime(Call& call, int64_t cycle, int64_t soared_at) {
  const Cycles cycles = ReadCycles(call);
  const int64_t shifted = soared_at - call.local_offset_seconds;
  if (cycle < CycleAt(cycles, shifted - kWidestOffsetSeconds) ||
      cycle > CycleAt(cycles, shifted + kWidestOffsetSeconds)) {
    throw Refusal(kNotThisCycle, "飞升不在此轮封神榜，未能登榜");
  }
  return soared_at;
}

/// The force of the sects that the player's tower holds, as the game sums it for his entry.
int64_t TowerForce(Call& call, const std::string& user) {
  int64_t force = 0;
  for (const Row& sect : call.db.All("SELECT fixed_data FROM tower_sects WHERE user_id = ?", {user})) {
    const int64_t value = std::max<int64_t>(Json::Parse(sect.Text(0)).Get("totalFightValue").AsInt64(), 0);
    force = value > kMaxInt64 - force ? kMaxInt64 : force + value;
  }
  return force;
}

/// An entry comes from its player's game, for his tower at its last level, from which a soar starts, as the owner's
/// copy has it: what reports took since he last fetched it he still holds. The tower's name, icon and level are the
/// store's, and the force no more than his sects hold. A tower soars once in a cycle, so a second entry is a resend
/// and must not move its time.
Json UpLoadEnterRankData(Call& call, const Json& arguments) {
  const std::string user = RequireText(arguments, "userId");
  CheckPlayer(call, user);
  RequireObject(arguments, "towerData");
  const std::optional<Row> tower = call.db.First(
      "SELECT name, icon, lvl + coalesce((SELECT lvl FROM tower_losses WHERE user_id = ?1), 0) FROM towers "
      "WHERE user_id = ?1",
      {user});
  if (!tower || tower->Int(2) < call.rules.top_level) throw Refusal(kNotAtTheTop, "通天塔未至顶层，未能登榜");
  const int64_t cycle = CycleOf(call, arguments);
  const int64_t soared_at = EntryTime(call, cycle, SoarTime(call, user, arguments));
  CheckRoom(call, static_cast<int64_t>(tower->Text(0).size() + tower->Text(1).size()));
  call.db.Run("INSERT OR IGNORE INTO rankings VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
              {cycle, user, tower->Text(0), tower->Text(1), std::min(tower->Int(2), call.rules.top_level),
               std::min(RequireInt(arguments, "menpaiTotalForce", 0, kMaxInt64), TowerForce(call, user)), soared_at,
               call.peer});
  return Json::Object({{"msg", "已登上封神榜"}});
}

Json RankJson(const Row& row) {
  return Json::Object(
      {{"name", row.Text(1)}, {"icon", row.Text(2)}, {"lvl", row.Int(3)}, {"data", std::to_string(row.Int(4))}});
}

template <const Sql& ranking>
Json GetRanking(Call& call, const Json& arguments) {
  const std::string user = RequireText(arguments, "userId");
  const int64_t count = RequireInt(arguments, "count", 0, kMaxRows);
  Json reply = Json::Object({{"rankDataList", Json::Array()}, {"myRank", nullptr}, {"myOrder", kNotRanked}});
  int64_t place = 0;
  for (const Row& row : call.db.All(ranking, {CycleOf(call, arguments)})) {
    if (++place <= count) reply["rankDataList"].Add(RankJson(row));
    if (row.Text(0) == user) {
      reply["myRank"] = RankJson(row);
      reply["myOrder"] = place;
    }
  }
  return reply;
}

}  // namespace

std::span<const Function> RankingFunctions() {
  static constexpr Function kFunctions[] = {
      {"UpLoadEnterRankData", Protocol::Older, UpLoadEnterRankData},
      {"GetForceRankData", Protocol::Older, GetRanking<kByForce>},
      {"GetTimeRankData", Protocol::Older, GetRanking<kByTime>},
  };
  return kFunctions;
}

}  // namespace yx::localcloud
