#include <algorithm>

#include "localcloud/call.h"

namespace yx::localcloud {
namespace {

constexpr int64_t kSecondsPerDay = 86400;
constexpr int kMaxRows = 200;
constexpr int kNotRanked = -1;

// Both give user, name, icon, level and the ranked value. Whoever came first wins a tie.
constexpr Sql kByForce =
    "SELECT user_id, name, icon, lvl, force FROM rankings WHERE cycle = ? ORDER BY force DESC, soared_at, rowid";
constexpr Sql kByTime =
    "SELECT user_id, name, icon, lvl, soared_at FROM rankings WHERE cycle = ? ORDER BY soared_at, rowid";

// No place on earth is further than this from Greenwich.
constexpr int64_t kWidestOffsetSeconds = 14 * 3600;

/// The cycle that a request names: the one that its player's clock is in, whatever his time zone, since each player's
/// cycles begin at his own midnight. Without one it is the cycle of the backend's own clock.
int64_t CycleOf(Call& call, const Json& arguments) {
  const Row world = call.db.First("SELECT rank_start, rank_days FROM world").value();
  const int64_t period = std::max<int64_t>(world.Int(1), 1) * kSecondsPerDay;
  if (arguments.Get("cycle").IsNull()) return (call.Now() - world.Int(0)) / period;
  // No player's clock can be in a later cycle than the one that begins first, east of everyone.
  return RequireInt(arguments, "cycle", 0,
                    (call.Now() + kWidestOffsetSeconds - call.local_offset_seconds - world.Int(0)) / period);
}

/// A tower soars once in a cycle, so a second entry is a resend and must not move its time.
Json UpLoadEnterRankData(Call& call, const Json& arguments) {
  const Json& tower = RequireObject(arguments, "towerData");
  CheckPlayer(call, RequireText(arguments, "userId"));
  call.db.Run("INSERT OR IGNORE INTO rankings VALUES (?, ?, ?, ?, ?, ?, ?)",
              {CycleOf(call, arguments), RequireText(arguments, "userId"), OptionalText(tower, "name"),
               OptionalText(tower, "icon"), RequireInt(tower, "lvl", 1),
               RequireInt(arguments, "menpaiTotalForce", 0, kMaxInt64), call.Now()});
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
