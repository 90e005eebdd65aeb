#include <algorithm>

#include "framework/core/json_mapper.h"
#include "localcloud/call.h"

namespace yx::localcloud {
namespace {

constexpr int kMaxMatches = 20;
constexpr int kKeptAttacks = 50;
constexpr int kMaxFormations = 2;
constexpr int kFit = 1;
constexpr int kDying = 4;
constexpr int kNoSect = -1;
constexpr size_t kMaxRecordBytes = 16 << 10;

// The most that one report can take from its victim, by the game's rules and tables: a battle takes four times the
// battle coin at most and one level, a theft three times the theft coin, a broken defence one formation.
constexpr int64_t kBattleCoin = 100;
constexpr int64_t kTheftCoin = 100;
constexpr int64_t kMostCoinOfABattle = 4 * kBattleCoin;
constexpr int64_t kMostCoinOfATheft = 3 * kTheftCoin;

// A struck sect heals by one state in this time, as the game has it. A reporter's clock may be off the backend's by as
// much as a signature may.
constexpr int64_t kHealSeconds = 360 * 60;
constexpr int64_t kClockSlackSeconds = 3600;

constexpr int kSectExisted = 6001;
constexpr int kReportRefused = 6002;

/// The tower record of the protocol.
struct Tower {
  std::string name;
  std::string icon;
  int64_t coin = 0;
  int64_t lvl = 0;
  int64_t define = 0;

  RECORD_FIELDS(name, icon, coin, lvl, define)
};

Tower ReadTower(const Json& owner) {
  const Json& tower = RequireObject(owner, "towerData");
  return {OptionalText(tower, "name"), OptionalText(tower, "icon"), RequireInt(tower, "coin", 0),
          RequireInt(tower, "lvl", 1), RequireInt(tower, "define", 0, kMaxFormations)};
}

/// Of a row that begins with name, icon, coin, lvl and formations.
Json TowerJson(const Row& row) {
  return JsonMapper::ToValue(Tower{row.Text(0), row.Text(1), row.Int(2), row.Int(3), row.Int(4)});
}

int64_t SectId(const Json& sect, std::string_view name) { return RequireInt(sect, name, -kMaxInt32 - 1); }

Json Message(const char* text) { return Json::Object({{"msg", text}}); }

/// What reports have taken from a tower, or may take.
struct Loss {
  int64_t coin = 0;
  int64_t lvl = 0;
  int64_t define = 0;
};

std::optional<Tower> StoredTower(Call& call, const std::string& user) {
  const std::optional<Row> row =
      call.db.First("SELECT name, icon, coin, lvl, formations FROM towers WHERE user_id = ?", {user});
  if (!row) return std::nullopt;
  return Tower{row->Text(0), row->Text(1), row->Int(2), row->Int(3), row->Int(4)};
}

/// Remembers what the caller was shown of a tower that he may strike: his report is judged against it, however the
/// tower has changed since.
void RememberView(Call& call, const std::optional<std::string>& viewer, const std::string& user, const Tower& tower) {
  if (!viewer || *viewer == user || call.db.IsReadOnly()) return;
  call.db.Run("REPLACE INTO tower_views VALUES (?, ?, ?, ?, ?)", {*viewer, user, tower.coin, tower.lvl, tower.define});
}

/// What the reporter saw of the victim's tower when he last fetched it, else the tower as it stands. It serves one
/// report: the next battle fetches the tower again.
Tower SeenTower(Call& call, const std::string& user, const Tower& stored) {
  const std::optional<std::string> viewer = KeyHolder(call);
  if (!viewer) return stored;
  const std::optional<Row> row =
      call.db.First("SELECT coin, lvl, formations FROM tower_views WHERE viewer = ? AND user_id = ?", {*viewer, user});
  if (!row) return stored;
  call.db.Run("DELETE FROM tower_views WHERE viewer = ? AND user_id = ?", {*viewer, user});
  return Tower{stored.name, stored.icon, row->Int(0), row->Int(1), row->Int(2)};
}

/// What reports have taken since the owner last fetched his tower. His own copy still holds it.
Loss Unseen(Call& call, const std::string& user) {
  const std::optional<Row> row =
      call.db.First("SELECT coin, lvl, formations FROM tower_losses WHERE user_id = ?", {user});
  return row ? Loss{row->Int(0), row->Int(1), row->Int(2)} : Loss{};
}

void MarkOnline(Call& call, const std::string& user) {
  call.db.Run("UPDATE towers SET online_at = ? WHERE user_id = ?", {call.Now(), user});
}

bool CreateTowerIfMissing(Call& call, const std::string& user, const Tower& tower) {
  return call.db.Run("INSERT OR IGNORE INTO towers VALUES (?, ?, ?, ?, ?, ?, ?)",
                     {user, tower.name, tower.icon, tower.coin, tower.lvl, tower.define, call.Now()}) > 0;
}

/// Returns whether the sect took another's place. A sect that is already there keeps the state it has come to since:
/// the upload is sent again. Another sect under its id is refused, and changes nothing.
bool PlaceSect(Call& call, const std::string& user, const Json& sect) {
  const int64_t id = SectId(sect, "id");
  const int64_t replaced = SectId(sect, "replaceID");
  const std::string fixed_data = RequireObject(sect, "fixedData").ToString();
  if (fixed_data.size() > kMaxRecordBytes) throw BadInput("fixedData");
  if (replaced != kNoSect) {
    call.db.Run("DELETE FROM tower_sects WHERE user_id = ? AND id = ? AND NOT (id = ? AND fixed_data = ?)",
                {user, replaced, id, fixed_data});
  }
  const std::optional<Row> held =
      call.db.First("SELECT fixed_data FROM tower_sects WHERE user_id = ? AND id = ?", {user, id});
  if (held && held->Text(0) != fixed_data) throw Refusal(kSectExisted, "通天塔中已有此门派，未能再次入驻");
  if (!held) {
    call.db.Run(
        "INSERT INTO tower_sects VALUES (?, ?, ?, ?, ?)",
        {user, id, fixed_data, RequireInt(sect, "state", kFit, kDying), RequireInt(sect, "lastAttackedTime", 0)});
  }
  MarkOnline(call, user);
  return replaced != kNoSect;
}

void StoreSectState(Call& call, const std::string& user, const Json& sect, std::string_view id_name,
                    std::string_view state_name) {
  call.db.Run("UPDATE tower_sects SET state = ?, attacked_at = ? WHERE user_id = ? AND id = ?",
              {RequireInt(sect, state_name, kFit, kDying), RequireInt(sect, "lastAttackedTime", 0), user,
               SectId(sect, id_name)});
}

void StoreBattleSide(Call& call, const Json& side) {
  StoreSectState(call, RequireText(side, "userId"), side, "menpaiId", "newState");
}

/// The severity of an injury (0 for a fit sect) at a time, healed since the blow.
int64_t SeverityAt(int64_t state, int64_t attacked_at, int64_t time) {
  const int64_t severity = state - kFit;
  if (time <= attacked_at) return severity;
  return std::max<int64_t>(severity - (time - attacked_at) / kHealSeconds, 0);
}

/// A report may only make the defender's sect worse: the reporter brings its stored state up to his own time, as the
/// game does, and a battle only adds to that. A blow dated before the stored one would heal the sect early, and one
/// dated far ahead would heal it at once; either is refused.
void CheckStruckSect(Call& call, const Json& side) {
  const std::string user = RequireText(side, "userId");
  const std::optional<Row> sect = call.db.First(
      "SELECT state, attacked_at FROM tower_sects WHERE user_id = ? AND id = ?", {user, SectId(side, "menpaiId")});
  if (!sect) return;
  const int64_t state = RequireInt(side, "newState", kFit, kDying);
  const int64_t time = RequireInt(side, "lastAttackedTime", 0, kMaxInt64);
  const bool is_worse = time + kClockSlackSeconds >= sect->Int(1) && time <= call.Now() + kClockSlackSeconds &&
                        state - kFit >= SeverityAt(sect->Int(0), sect->Int(1), time);
  if (!is_worse) throw Refusal(kReportRefused, "战报与通天塔不符，未予采信");
}

/// The defender's sect, whose owner does not know yet what it suffered.
void StoreStruckSide(Call& call, const Json& side) {
  CheckStruckSect(call, side);
  StoreBattleSide(call, side);
  call.db.Run("INSERT OR IGNORE INTO tower_struck VALUES (?, ?)",
              {RequireText(side, "userId"), SectId(side, "menpaiId")});
}

/// What a report can do to its victim.
enum class Blow { Battle, Theft, BrokenDefence };

/// What a report takes from its victim: the difference between the tower that the attacker saw and the one that his
/// report carries. A theft tells its take instead, since the thief saw the tower when it was matched, maybe long
/// before.
Loss ReadTake(Call& call, Blow blow, const Json& report, const std::string& user, const Tower& stored,
              const Tower& left) {
  if (blow != Blow::Theft) {
    const Tower seen = SeenTower(call, user, stored);
    return {seen.coin - left.coin, seen.lvl - left.lvl, seen.define - left.define};
  }
  const std::string event = OptionalText(report, "eventData", kMaxRecordBytes);
  if (event.empty()) throw BadInput("eventData");
  const int64_t coin = RequireInt(Json::Parse(event), "coin", 0);
  // A victim loses no more than he has; a claim beyond what any theft takes is refused all the same.
  return {coin > kMostCoinOfATheft ? coin : std::min(coin, stored.coin)};
}

/// Refuses a report that adds to its victim, or that takes more than one battle, theft or broken defence can.
void CheckTake(Blow blow, const Loss& take) {
  const Loss most = blow == Blow::Battle  ? Loss{kMostCoinOfABattle, 1, 0}
                    : blow == Blow::Theft ? Loss{kMostCoinOfATheft, 0, 0}
                                          : Loss{0, 0, 1};
  const auto within = [](int64_t taken, int64_t limit) { return taken >= 0 && taken <= limit; };
  if (!within(take.coin, most.coin) || !within(take.lvl, most.lvl) || !within(take.define, most.define)) {
    throw Refusal(kReportRefused, "战报与通天塔不符，未予采信");
  }
}

/// Takes what an attack took from the victim's tower as it stands, which may have changed since the attacker saw it,
/// and stores the record of it; never below nothing, or below the first level. An attack never renames a tower. What
/// it takes is kept until the victim fetches his tower, so that his uploads before then do not give it back.
void StoreAttack(Call& call, Blow blow, const Json& victim, const Json& report) {
  const std::string user = RequireText(victim, "userId");
  const std::optional<Tower> stored = StoredTower(call, user);
  if (!stored) throw BadInput("userId");
  const Loss claimed = ReadTake(call, blow, report, user, *stored, ReadTower(victim));
  CheckTake(blow, claimed);
  const Loss take{std::min(claimed.coin, stored->coin), std::min(claimed.lvl, stored->lvl - 1),
                  std::min(claimed.define, stored->define)};
  call.db.Run("UPDATE towers SET coin = coin - ?, lvl = lvl - ?, formations = formations - ? WHERE user_id = ?",
              {take.coin, take.lvl, take.define, user});
  call.db.Run(
      "INSERT INTO tower_losses VALUES (?1, ?2, ?3, ?4) ON CONFLICT (user_id) DO UPDATE SET coin = coin + ?2, "
      "lvl = lvl + ?3, formations = formations + ?4",
      {user, take.coin, take.lvl, take.define});
  const std::string record = OptionalText(report, "attackInfo", kMaxRecordBytes);
  if (record.empty()) return;
  const int64_t number = RequireInt(Json::Parse(record), "index", 0, kMaxInt64);
  call.db.Run("INSERT OR IGNORE INTO tower_attacks VALUES (?, ?, ?)", {user, number, record});
  call.db.Run(
      "DELETE FROM tower_attacks WHERE user_id = ?1 AND rowid NOT IN "
      "(SELECT rowid FROM tower_attacks WHERE user_id = ?1 ORDER BY rowid DESC LIMIT ?2)",
      {user, kKeptAttacks});
}

Json GetAllTowerData(Call& call, const Json& arguments) {
  const std::string user = RequireText(arguments, "userId");
  const bool is_own = arguments.Get("isNeedAttackInfo").AsBool();
  // The owner's fetch shows what attacks did to him, and forgets it; nobody else may.
  if (is_own) CheckPlayer(call, user);
  Json reply =
      Json::Object({{"towerData", nullptr}, {"menpaiDataList", Json::Array()}, {"attackInfoList", Json::Array()}});
  const std::optional<Row> tower =
      call.db.First("SELECT name, icon, coin, lvl, formations FROM towers WHERE user_id = ?", {user});
  if (!tower) return reply;

  reply["towerData"] = TowerJson(*tower);
  if (!is_own) {
    RememberView(call, KeyHolder(call), user,
                 Tower{tower->Text(0), tower->Text(1), tower->Int(2), tower->Int(3), tower->Int(4)});
  }
  for (const Row& sect : call.db.All(
           "SELECT id, fixed_data, state, attacked_at FROM tower_sects WHERE user_id = ? ORDER BY rowid", {user})) {
    reply["menpaiDataList"].Add(Json::Object(
        {{"id", sect.Int(0)}, {"fixedData", sect.Text(1)}, {"state", sect.Int(2)}, {"lastAttackedTime", sect.Int(3)}}));
  }
  if (is_own) {
    // The owner's copy is now the stored tower, losses and all. A store that cannot be written still shows it.
    if (!call.db.IsReadOnly()) {
      call.db.Run("DELETE FROM tower_losses WHERE user_id = ?", {user});
      call.db.Run("DELETE FROM tower_struck WHERE user_id = ?", {user});
    }
    for (const Row& attack :
         call.db.All("SELECT record FROM tower_attacks WHERE user_id = ? ORDER BY rowid DESC", {user})) {
      reply["attackInfoList"].Add(attack.Text(0));
    }
  }
  return reply;
}

Json SetUserOnLine(Call& call, const Json& arguments) {
  const std::string user = RequireText(arguments, "userId");
  CheckPlayer(call, user);
  MarkOnline(call, user);
  return Message("已上线");
}

/// Matching does not know who asks, and the asker drops his own tower: one more than asked for leaves enough.
Json SeekMatchUser(Call& call, const Json& arguments) {
  Json towers = Json::Array();
  const std::optional<std::string> viewer = KeyHolder(call);
  for (const Row& row :
       call.db.All("SELECT name, icon, coin, lvl, formations, user_id FROM towers WHERE EXISTS "
                   "(SELECT 1 FROM tower_sects WHERE tower_sects.user_id = towers.user_id) ORDER BY random() LIMIT ?",
                   {RequireInt(arguments, "count", 0, kMaxMatches) + 1})) {
    towers.Add(Json::Object({{"userId", row.Text(5)}, {"towerData", TowerJson(row)}}));
    RememberView(call, viewer, row.Text(5), Tower{row.Text(0), row.Text(1), row.Int(2), row.Int(3), row.Int(4)});
  }
  return Json::Object({{"towerDataList", towers}});
}

Json CreateBabelTower(Call& call, const Json& arguments) {
  const std::string user = RequireText(arguments, "userId");
  CheckPlayer(call, user);
  const bool created = CreateTowerIfMissing(call, user, ReadTower(arguments));
  if (created) call.db.Run("DELETE FROM tower_losses WHERE user_id = ?", {user});
  PlaceSect(call, user, RequireObject(arguments, "addMenpai"));
  return Message(created ? "通天塔落成" : "门派已入驻通天塔");
}

Json UpdateBabelTower(Call& call, const Json& arguments) {
  const std::string user = RequireText(arguments, "userId");
  CheckPlayer(call, user);
  const Tower tower = ReadTower(arguments);
  // The creation may still be waiting in the player's resend queue.
  CreateTowerIfMissing(call, user, tower);
  // The owner's copy still holds what reports have taken since he last fetched his tower.
  const Loss unseen = Unseen(call, user);
  call.db.Run(
      "UPDATE towers SET name = ?, icon = ?, coin = max(? - ?, 0), lvl = max(? - ?, 1), formations = max(? - ?, 0) "
      "WHERE user_id = ?",
      {tower.name, tower.icon, tower.coin, unseen.coin, tower.lvl, unseen.lvl, tower.define, unseen.define, user});
  return Message("通天塔已更新");
}

Json AddOrReplaceMenpai(Call& call, const Json& arguments) {
  const std::string user = RequireText(arguments, "userId");
  CheckPlayer(call, user);
  const bool replaced = PlaceSect(call, user, arguments);
  return Message(replaced ? "门派替换成功" : "门派已入驻通天塔");
}

/// The reporter of a broken defence is named only in its attack record.
Json ReportMenPaiDefineResult(Call& call, const Json& report) {
  const std::string record = OptionalText(report, "attackInfo", kMaxRecordBytes);
  CheckPlayer(call, record.empty() ? "" : OptionalText(Json::Parse(record), "id"));
  StoreAttack(call, Blow::BrokenDefence, report, report);
  return Message("战报已收到");
}

// The `origin` of a report carries the reporter's tower as it was last uploaded. Storing that would undo later changes.
Json ReportMenPaiBattleResult(Call& call, const Json& report) {
  CheckPlayer(call, RequireText(RequireObject(report, "origin"), "userId"));
  StoreBattleSide(call, RequireObject(report, "origin"));
  if (const Json& target = report.Get("target"); !target.IsNull()) {
    StoreStruckSide(call, target);
    StoreAttack(call, Blow::Battle, target, report);
  }
  return Message("战报已收到");
}

Json ReportRobResult(Call& call, const Json& report) {
  CheckPlayer(call, OptionalText(RequireObject(report, "origin"), "userId"));
  if (const Json& target = report.Get("target"); !target.IsNull()) StoreAttack(call, Blow::Theft, target, report);
  return Message("战报已收到");
}

/// A sect that a battle struck since its owner last fetched his tower keeps the worse state and the later blow.
Json UpLoadAllMenpaiState(Call& call, const Json& arguments) {
  const std::string user = RequireText(arguments, "userId");
  CheckPlayer(call, user);
  for (const Json& sect : arguments.Get("menpaiDataList").Items()) {
    const int64_t id = SectId(sect, "id");
    if (!call.db.First("SELECT 1 FROM tower_struck WHERE user_id = ? AND id = ?", {user, id})) {
      StoreSectState(call, user, sect, "id", "state");
      continue;
    }
    call.db.Run(
        "UPDATE tower_sects SET state = max(state, ?), attacked_at = max(attacked_at, ?) WHERE user_id = ? AND id = ?",
        {RequireInt(sect, "state", kFit, kDying), RequireInt(sect, "lastAttackedTime", 0), user, id});
  }
  return Message("门派状态已更新");
}

}  // namespace

std::span<const Function> TowerFunctions() {
  static constexpr Function kFunctions[] = {
      {"GetAllTowerData", Protocol::Older, GetAllTowerData},
      {"SetUserOnLine", Protocol::Older, SetUserOnLine},
      {"SeekMatchUser", Protocol::Older, SeekMatchUser},
      {"CreateBabelTower", Protocol::Older, CreateBabelTower},
      {"UpdateBabelTower", Protocol::Older, UpdateBabelTower},
      {"AddOrReplaceMenpai", Protocol::Older, AddOrReplaceMenpai},
      {"ReportMenPaiDefineResult", Protocol::Older, ReportMenPaiDefineResult},
      {"ReportMenPaiBattleResult", Protocol::Older, ReportMenPaiBattleResult},
      {"ReportRobResult", Protocol::Older, ReportRobResult},
      {"UpLoadAllMenpaiState", Protocol::Older, UpLoadAllMenpaiState},
  };
  return kFunctions;
}

}  // namespace yx::localcloud
