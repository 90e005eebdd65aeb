#include <algorithm>

#include "framework/core/json_mapper.h"
#include "localcloud/call.h"
#include "localcloud/objects.h"

namespace yx::localcloud {
namespace {

constexpr int kMaxMatches = 20;
constexpr int kKeptAttacks = 50;
// The towers that a player has been shown and not yet struck. A spin of the wheel shows three at most.
constexpr int kKeptViews = 64;
constexpr int kFit = 1;
constexpr int kDying = 4;
constexpr int kNoSect = -1;
constexpr size_t kMaxRecordBytes = 16 << 10;

// The most that one report can take from its victim, by the game's rules: a battle takes four times the battle coin
// at most and one level, a theft three times the theft coin, a broken defence one formation.
constexpr int64_t kBattleCoins = 4;
constexpr int64_t kTheftCoins = 3;
constexpr int64_t kSecondsPerDay = 86400;

// A struck sect heals by one state in this time, as the game has it. A reporter's clock may be off the backend's by as
// much as a signature may.
constexpr int64_t kHealSeconds = 360 * 60;
constexpr int64_t kClockSlackSeconds = 3600;

constexpr int kSectExisted = 6001;
constexpr int kReportRefused = 6002;
constexpr int kTowerFull = 6004;
constexpr int kBeyondTheRules = 6006;
constexpr int kForceRefused = 6008;
constexpr const char* kReportNotTaken = "战报与通天塔不符，未予采信";

/// The tower record of the protocol.
struct Tower {
  std::string name;
  std::string icon;
  int64_t coin = 0;
  int64_t lvl = 0;
  int64_t define = 0;

  RECORD_FIELDS(name, icon, coin, lvl, define)
};

Tower ReadTower(const Call& call, const Json& owner) {
  const Json& tower = RequireObject(owner, "towerData");
  return {OptionalText(tower, "name"), OptionalText(tower, "icon"), RequireInt(tower, "coin", 0),
          RequireInt(tower, "lvl", 1, call.rules.top_level), RequireInt(tower, "define", 0, call.rules.max_formations)};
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
/// tower has changed since. Only his latest views are kept.
void RememberView(Call& call, const std::optional<std::string>& viewer, const std::string& user, const Tower& tower) {
  if (!viewer || call.db.IsReadOnly()) return;
  call.db.Run("REPLACE INTO tower_views VALUES (?, ?, ?, ?, ?, ?)",
              {*viewer, user, tower.coin, tower.lvl, tower.define, call.peer});
  call.db.Run(
      "DELETE FROM tower_views WHERE viewer = ?1 AND rowid NOT IN "
      "(SELECT rowid FROM tower_views WHERE viewer = ?1 ORDER BY rowid DESC LIMIT ?2)",
      {*viewer, kKeptViews});
}

/// What the reporter saw of the victim's tower when he last fetched it. A report needs it, and it serves one report:
/// the next battle fetches the tower again. A turn of the wheel offers a few towers to strike one of them, so the
/// others that it offered are forgotten with it.
Tower SeenTower(Call& call, const std::string& reporter, const std::string& user, const Tower& stored) {
  const std::optional<Row> row =
      call.db.First("SELECT coin, lvl, formations FROM tower_views WHERE viewer = ? AND user_id = ?", {reporter, user});
  if (!row) throw Refusal(kReportRefused, kReportNotTaken);
  call.db.Run("DELETE FROM tower_views WHERE viewer = ?", {reporter});
  return Tower{stored.name, stored.icon, row->Int(0), row->Int(1), row->Int(2)};
}

/// Charges a report that strikes another's tower to what the game lets its reporter do: avenge each attack on him as
/// often as the revenge view allows, and else spin the wheel with the power that he has, which comes back a point at
/// a time and is filled by each of the day's videos. A player's power starts full, as the game's does.
void ChargeReport(Call& call, const std::string& reporter, const std::string& victim) {
  const GameRules& rules = call.rules;
  if (call.db.Run("UPDATE tower_attacks SET revenges = revenges + 1 WHERE rowid = (SELECT rowid FROM tower_attacks "
                  "WHERE user_id = ? AND attacker = ? AND revenges < ? ORDER BY rowid LIMIT 1)",
                  {reporter, victim, rules.revenges_per_attack}) > 0) {
    return;
  }
  const int64_t now = call.Now();
  // The day's videos are counted by the days of the backend's host.
  const int64_t day = (now + call.local_offset_seconds) / kSecondsPerDay;
  const std::optional<Row> held =
      call.db.First("SELECT power, at, videos, day FROM report_power WHERE user_id = ?", {reporter});
  int64_t power = held ? held->Int(0) : rules.max_power;
  int64_t since = held ? held->Int(1) : now;
  int64_t videos = held && held->Int(3) == day ? held->Int(2) : 0;
  if (rules.power_seconds > 0) {
    const int64_t points = std::max<int64_t>(now - since, 0) / rules.power_seconds;
    power = std::min(power + points, rules.max_power);
    since += points * rules.power_seconds;
  }
  if (power >= rules.max_power) since = now;
  if (power < rules.spin_cost) {
    if (videos >= rules.videos_per_day) throw Refusal(kReportRefused, "战报多于体力所能，未予采信");
    ++videos;
    power = rules.max_power;
  }
  call.db.Run("REPLACE INTO report_power VALUES (?, ?, ?, ?, ?)",
              {reporter, power - rules.spin_cost, since, videos, day});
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

/// A tower is founded as the game founds it, with no coin or formation at the first level, whatever the request says:
/// all that it has later it gains by the rules.
bool CreateTowerIfMissing(Call& call, const std::string& user, const Tower& tower) {
  if (call.db.First("SELECT 1 FROM towers WHERE user_id = ?", {user})) return false;
  CheckRoom(call, static_cast<int64_t>(tower.name.size() + tower.icon.size()), Room::Newcomer, user);
  return call.db.Run("INSERT OR IGNORE INTO towers VALUES (?, ?, ?, 0, 1, 0, ?, ?)",
                     {user, tower.name, tower.icon, call.Now(), call.peer}) > 0;
}

/// A tower's coin with what its levels cost to build, which only the wheel's gains and battles raise.
int64_t Worth(const GameRules& rules, int64_t coin, int64_t lvl) {
  int64_t worth = coin;
  for (int64_t level = 1; level < lvl && level <= std::ssize(rules.build_costs); ++level) {
    worth += rules.build_costs[level - 1];
  }
  return worth;
}

/// The most that a player's tower may gain before his uploads wait for more, in coin. A turn of the wheel brings at
/// most `spin_coin` (a formation counts as one), and the turns come with his power: a full bar and two days of
/// videos at once, since a day's videos may follow the day before's, and then as fast as power comes back and each
/// day's videos fill it.
int64_t MostAllowance(const GameRules& rules) {
  return rules.spin_coin * rules.max_power * (1 + 2 * rules.videos_per_day) / std::max<int64_t>(rules.spin_cost, 1);
}

/// What the player's tower may still gain now. A new player starts with all of it, as his power starts full.
int64_t Allowance(Call& call, const std::string& user) {
  const GameRules& rules = call.rules;
  const int64_t most = MostAllowance(rules);
  const std::optional<Row> held = call.db.First(
      "SELECT allowance, allowance_at FROM tower_progress WHERE user_id = ? AND allowance NOT NULL", {user});
  if (!held) return most;
  // A day's spins: those of the power that comes back, and a bar for each video.
  const int64_t daily_spins =
      (kSecondsPerDay / std::max<int64_t>(rules.power_seconds, 1) + rules.videos_per_day * rules.max_power) /
      std::max<int64_t>(rules.spin_cost, 1);
  // Long enough to fill it from nothing; longer only risks overflow.
  const int64_t elapsed = std::clamp<int64_t>(call.Now() - held->Int(1), 0, 30 * kSecondsPerDay);
  const int64_t regained = elapsed * daily_spins / kSecondsPerDay * rules.spin_coin;
  // Revenges may have raised it above the most, which nothing regained takes away.
  return std::max(held->Int(0), std::min(held->Int(0) + regained, most));
}

void StoreAllowance(Call& call, const std::string& user, int64_t allowance) {
  call.db.Run(
      "INSERT INTO tower_progress (user_id, allowance, allowance_at) VALUES (?1, ?2, ?3) ON CONFLICT (user_id) DO "
      "UPDATE SET allowance = ?2, allowance_at = ?3",
      {user, allowance, call.Now()});
}

/// The severity of an injury (0 for a fit sect) at a time, healed since the blow.
int64_t SeverityAt(int64_t state, int64_t attacked_at, int64_t time) {
  const int64_t severity = state - kFit;
  if (time <= attacked_at) return severity;
  return std::max<int64_t>(severity - (time - attacked_at) / kHealSeconds, 0);
}

/// The count at a position of a sequence of the record, which must be one.
const std::vector<Json>& Sequence(const Json& record, std::string_view name) {
  const Json& items = record.Get(name);
  if (!items.IsNull() && !items.IsArray()) throw BadInput(name);
  return items.Items();
}

/// The most force that the disciples that a sect's record names can have by the game's rules: each at his realm's
/// cap, every percentage of the sect's treasures and talents on each of them, and every base on the strongest.
double MostForce(const GameRules::Force& rules, const Json& fixed) {
  const auto at = [](const std::vector<int64_t>& most, int64_t index) {
    return index >= 0 && index < std::ssize(most) ? static_cast<double>(most[index]) : 0.0;
  };
  const double talents = static_cast<double>(Sequence(fixed, "listMasterTalent").size());
  double percent = static_cast<double>(rules.percent + rules.sect_talent_percent + rules.talisman_percent) +
                   talents * static_cast<double>(rules.talent_percent);
  double base = static_cast<double>(rules.talisman_base) + talents * static_cast<double>(rules.talent_base);
  for (const Json& treasure : Sequence(fixed, "listTreasure")) {
    const int64_t rank = RequireInt(treasure, "X", 0);
    const auto pieces = static_cast<double>(RequireInt(treasure, "Y", 0));
    percent += pieces * at(rules.treasure_percent, rank);
    base += pieces * at(rules.treasure_base, rank);
  }
  double disciples = 0;
  double force = 0;
  double factor = 0;
  for (const Json& realm : Sequence(fixed, "recordFriars")) {
    const int64_t type = RequireInt(realm, "typePeriod", 0);
    const int64_t count = RequireInt(realm, "count", 0);
    if (count == 0) continue;
    disciples += static_cast<double>(count);
    force += static_cast<double>(count) * at(rules.realm_most, type);
    factor = std::max(factor, at(rules.realm_factor, type) / 100);
  }
  // Each disciple's force is rounded from a single-precision figure.
  return (1 + percent / 100) * (force + base * factor) * (1 + 1e-6) + disciples + 1;
}

/// A sect's force is no more than its disciples give, which battles and the force ranking take from it.
void CheckForce(const GameRules& rules, const Json& fixed) {
  const Json& claimed = fixed.Get("totalFightValue");
  if (!claimed.IsNull() && !claimed.IsInteger()) throw BadInput("totalFightValue");
  const int64_t force = claimed.AsInt64();
  if (force < 0 || static_cast<double>(force) > MostForce(rules.force, fixed)) {
    throw Refusal(kForceRefused, "门派武力多于其修士所能，未能入驻");
  }
}

/// Returns whether the sect took another's place, whose injury it keeps: a replacement heals nothing. A sect that is
/// already there keeps the state it has come to since: the upload is sent again. Another sect under its id is
/// refused, and so is a new sect that would take no place in a tower that holds all that the game's tower holds;
/// either changes nothing.
bool PlaceSect(Call& call, const std::string& user, const Json& sect) {
  const int64_t id = SectId(sect, "id");
  const int64_t replaced = SectId(sect, "replaceID");
  const Json& fixed = RequireObject(sect, "fixedData");
  const std::string fixed_data = fixed.ToString();
  if (fixed_data.size() > kMaxRecordBytes) throw BadInput("fixedData");
  CheckForce(call.rules, fixed);
  int64_t state = RequireInt(sect, "state", kFit, kDying);
  int64_t attacked_at = RequireInt(sect, "lastAttackedTime", 0);
  if (replaced != kNoSect) {
    const std::optional<Row> old = call.db.First(
        "SELECT state, attacked_at FROM tower_sects WHERE user_id = ? AND id = ? AND NOT (id = ? AND "
        "fixed_data = ?)",
        {user, replaced, id, fixed_data});
    if (old && SeverityAt(old->Int(0), old->Int(1), call.Now()) > SeverityAt(state, attacked_at, call.Now())) {
      state = old->Int(0);
      attacked_at = old->Int(1);
    }
    call.db.Run("DELETE FROM tower_sects WHERE user_id = ? AND id = ? AND NOT (id = ? AND fixed_data = ?)",
                {user, replaced, id, fixed_data});
  }
  const std::optional<Row> held =
      call.db.First("SELECT fixed_data FROM tower_sects WHERE user_id = ? AND id = ?", {user, id});
  if (held && held->Text(0) != fixed_data) throw Refusal(kSectExisted, "通天塔中已有此门派，未能再次入驻");
  if (!held) {
    const int64_t sects = call.db.First("SELECT count(*) FROM tower_sects WHERE user_id = ?", {user})->Int(0);
    if (sects >= call.rules.max_sects) throw Refusal(kTowerFull, "通天塔已住满，须替换一派方可入驻");
    // A tower's first sect is part of founding it.
    CheckRoom(call, static_cast<int64_t>(fixed_data.size()), sects == 0 ? Room::Newcomer : Room::Open, user);
    call.db.Run("INSERT INTO tower_sects VALUES (?, ?, ?, ?, ?, ?)",
                {user, id, fixed_data, state, attacked_at, call.peer});
  }
  MarkOnline(call, user);
  return replaced != kNoSect;
}

/// When an injury has healed whole: a state heals by one in each `kHealSeconds` after the blow, so that is all that
/// decides how it heals from then on.
int64_t HealedAt(int64_t state, int64_t attacked_at) { return attacked_at + (state - kFit) * kHealSeconds; }

void StoreSectState(Call& call, const std::string& user, const Json& sect, std::string_view id_name,
                    std::string_view state_name) {
  call.db.Run("UPDATE tower_sects SET state = ?, attacked_at = ? WHERE user_id = ? AND id = ?",
              {RequireInt(sect, state_name, kFit, kDying), RequireInt(sect, "lastAttackedTime", 0), user,
               SectId(sect, id_name)});
}

/// The owner's own word on a sect of his: his game heals it by the time since its blow and makes it worse in his
/// battles and soars. A sect that a battle struck since he last fetched his tower keeps the worse state and the later
/// blow, which his game does not know yet. Any other state that would heal sooner than the stored one is no heal the
/// rules give: an upload of it is refused, and his battle report, which his game sends for the battle and not for the
/// sect, leaves the stored state as it is.
enum class OwnWord { Upload, Battle };

void StoreOwnSectState(Call& call, OwnWord word, const std::string& user, const Json& sect, std::string_view id_name,
                       std::string_view state_name) {
  const int64_t id = SectId(sect, id_name);
  const int64_t state = RequireInt(sect, state_name, kFit, kDying);
  const int64_t attacked_at = RequireInt(sect, "lastAttackedTime", 0);
  if (call.db.First("SELECT 1 FROM tower_struck WHERE user_id = ? AND id = ?", {user, id})) {
    call.db.Run(
        "UPDATE tower_sects SET state = max(state, ?), attacked_at = max(attacked_at, ?) WHERE user_id = ? AND id = ?",
        {state, attacked_at, user, id});
    return;
  }
  const std::optional<Row> stored =
      call.db.First("SELECT state, attacked_at FROM tower_sects WHERE user_id = ? AND id = ?", {user, id});
  // The owner's clock may be off the backend's as a reporter's may.
  if (stored && HealedAt(state, attacked_at) + kClockSlackSeconds < HealedAt(stored->Int(0), stored->Int(1)) &&
      HealedAt(stored->Int(0), stored->Int(1)) > call.Now()) {
    if (word == OwnWord::Battle) return;
    throw Refusal(kReportRefused, "门派伤势未愈，未予采信");
  }
  StoreSectState(call, user, sect, id_name, state_name);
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
  // Both stored times lie far below the largest time, so that subtracting from them cannot overflow.
  const bool is_worse = time >= sect->Int(1) - kClockSlackSeconds && time <= call.Now() + kClockSlackSeconds &&
                        state - kFit >= SeverityAt(sect->Int(0), sect->Int(1), time);
  if (!is_worse) throw Refusal(kReportRefused, kReportNotTaken);
}

/// The defender's sect, whose owner does not know yet what it suffered.
void StoreStruckSide(Call& call, const Json& side) {
  CheckStruckSect(call, side);
  StoreSectState(call, RequireText(side, "userId"), side, "menpaiId", "newState");
  call.db.Run("INSERT OR IGNORE INTO tower_struck VALUES (?, ?)",
              {RequireText(side, "userId"), SectId(side, "menpaiId")});
}

/// What a report can do to its victim.
enum class Blow { Battle, Theft, BrokenDefence };

/// What a report takes from its victim: the difference between the tower that the attacker saw and the one that his
/// report carries. A theft needs its thief's look too, the wheel's match, but tells its take instead, since that look
/// may be long before.
Loss ReadTake(Call& call, Blow blow, const Json& report, const std::string& reporter, const std::string& user,
              const Tower& stored, const Tower& left) {
  const Tower seen = SeenTower(call, reporter, user, stored);
  if (blow != Blow::Theft) return {seen.coin - left.coin, seen.lvl - left.lvl, seen.define - left.define};
  const std::string event = OptionalText(report, "eventData", kMaxRecordBytes);
  if (event.empty()) throw BadInput("eventData");
  const int64_t coin = RequireInt(Json::Parse(event), "coin", 0);
  // A victim loses no more than he has; a claim beyond what any theft takes is refused all the same.
  return {coin > kTheftCoins * call.rules.theft_coin ? coin : std::min(coin, stored.coin)};
}

/// Refuses a report that adds to its victim, or that takes more than one battle, theft or broken defence can.
void CheckTake(const Call& call, Blow blow, const Loss& take) {
  const Loss most = blow == Blow::Battle  ? Loss{kBattleCoins * call.rules.battle_coin, 1, 0}
                    : blow == Blow::Theft ? Loss{kTheftCoins * call.rules.theft_coin, 0, 0}
                                          : Loss{0, 0, 1};
  const auto within = [](int64_t taken, int64_t limit) { return taken >= 0 && taken <= limit; };
  if (!within(take.coin, most.coin) || !within(take.lvl, most.lvl) || !within(take.define, most.define)) {
    throw Refusal(kReportRefused, kReportNotTaken);
  }
}

/// The attack record that the victim keeps, and avenges: whatever the report wrote, it names its reporter, with his
/// tower's name and icon.
std::string AttackRecord(Call& call, const std::string& reporter, const std::string& written) {
  Json record = Json::Parse(written);
  if (!record.IsObject()) throw BadInput("attackInfo");
  RequireInt(record, "index", 0, kMaxInt64);
  if (const std::string named = OptionalText(record, "id"); !named.empty()) CheckPlayer(call, named);
  record["id"] = reporter;
  const std::optional<Tower> tower = StoredTower(call, reporter);
  record["name"] = tower ? tower->name : "";
  record["icon"] = tower ? tower->icon : "";
  return record.ToString();
}

/// Takes what an attack took from the victim's tower as it stands, which may have changed since the attacker saw it,
/// and stores the record of it; never below nothing, or below the first level. An attack never renames a tower. What
/// it takes is kept until the victim fetches his tower, so that his uploads before then do not give it back.
void StoreAttack(Call& call, Blow blow, const std::string& reporter, const Json& victim, const Json& report) {
  const std::string user = RequireText(victim, "userId");
  const std::optional<Tower> stored = StoredTower(call, user);
  if (!stored) throw BadInput("userId");
  const Loss claimed = ReadTake(call, blow, report, reporter, user, *stored, ReadTower(call, victim));
  CheckTake(call, blow, claimed);
  ChargeReport(call, reporter, user);
  const Loss take{std::min(claimed.coin, stored->coin), std::min(claimed.lvl, stored->lvl - 1),
                  std::min(claimed.define, stored->define)};
  call.db.Run("UPDATE towers SET coin = coin - ?, lvl = lvl - ?, formations = formations - ? WHERE user_id = ?",
              {take.coin, take.lvl, take.define, user});
  call.db.Run(
      "INSERT INTO tower_losses VALUES (?1, ?2, ?3, ?4) ON CONFLICT (user_id) DO UPDATE SET coin = coin + ?2, "
      "lvl = lvl + ?3, formations = formations + ?4",
      {user, take.coin, take.lvl, take.define});
  // The victim sees his attacker, and avenges himself, by the record alone: a blow without one of its own is refused.
  const std::string written = OptionalText(report, "attackInfo", kMaxRecordBytes);
  if (written.empty()) throw Refusal(kReportRefused, kReportNotTaken);
  const std::string record = AttackRecord(call, reporter, written);
  CheckRoom(call, static_cast<int64_t>(record.size()));
  if (call.db.Run("INSERT OR IGNORE INTO tower_attacks VALUES (?, ?, ?, ?, 0, ?)",
                  {user, Json::Parse(record).Get("index").AsInt64(), record, reporter, call.peer}) == 0) {
    throw Refusal(kReportRefused, kReportNotTaken);
  }
  // Each revenge that the attack gives its victim may win him a battle's coin.
  StoreAllowance(call, user,
                 Allowance(call, user) + call.rules.revenges_per_attack * kBattleCoins * call.rules.battle_coin);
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
    // A look is only what the wheel offered the viewer, or a revenge that he is owed: the fetch before the battle
    // brings it up to date. Any other fetch shows the tower and lets nobody strike it.
    const std::optional<std::string> viewer = KeyHolder(call);
    const bool is_offered =
        viewer && (call.db.First("SELECT 1 FROM tower_views WHERE viewer = ? AND user_id = ?", {*viewer, user}) ||
                   call.db.First("SELECT 1 FROM tower_attacks WHERE user_id = ? AND attacker = ? AND revenges < ?",
                                 {*viewer, user, call.rules.revenges_per_attack}));
    if (is_offered) {
      RememberView(call, viewer, user,
                   Tower{tower->Text(0), tower->Text(1), tower->Int(2), tower->Int(3), tower->Int(4)});
    }
  }
  // A store from before the bound may hold more than a tower holds.
  for (const Row& sect : call.db.All(
           "SELECT id, fixed_data, state, attacked_at FROM tower_sects WHERE user_id = ? ORDER BY rowid LIMIT ?",
           {user, call.rules.max_sects})) {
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
  const bool created = CreateTowerIfMissing(call, user, ReadTower(call, arguments));
  if (created) call.db.Run("DELETE FROM tower_losses WHERE user_id = ?", {user});
  PlaceSect(call, user, RequireObject(arguments, "addMenpai"));
  return Message(created ? "通天塔落成" : "门派已入驻通天塔");
}

/// A tower gains only as the game builds it: coin from the wheel and from battles, a level for the coin that it costs,
/// a formation for a turn of the wheel. What it gains is charged to the player's allowance, and a tower that would
/// gain more is refused; the game's next upload carries it again. Losses cost nothing.
void ChargeGain(Call& call, const std::string& user, const Tower& tower, const Tower& copy) {
  const GameRules& rules = call.rules;
  const int64_t gain = Worth(rules, tower.coin, tower.lvl) - Worth(rules, copy.coin, copy.lvl) +
                       rules.spin_coin * std::max<int64_t>(tower.define - copy.define, 0);
  if (gain <= 0) return;
  const int64_t allowance = Allowance(call, user);
  if (gain > allowance) throw Refusal(kBeyondTheRules, "通天塔所得多于规则所能，未予采信");
  StoreAllowance(call, user, allowance - gain);
}

Json UpdateBabelTower(Call& call, const Json& arguments) {
  const std::string user = RequireText(arguments, "userId");
  CheckPlayer(call, user);
  Tower tower = ReadTower(call, arguments);
  // The creation may still be waiting in the player's resend queue.
  CreateTowerIfMissing(call, user, tower);
  // The owner's copy still holds what reports have taken since he last fetched his tower.
  const Loss unseen = Unseen(call, user);
  const Tower stored = StoredTower(call, user).value();
  const Tower copy{"", "", stored.coin + unseen.coin, stored.lvl + unseen.lvl, stored.define + unseen.define};
  // The game builds one level at a time and uploads after each; when an upload was lost on the way the next carries
  // two, and the store keeps one of them, as the game shows it at its next start.
  tower.lvl = std::min(tower.lvl, copy.lvl + 1);
  ChargeGain(call, user, tower, copy);
  if (tower.lvl >= call.rules.top_level && copy.lvl < call.rules.top_level) {
    call.db.Run(
        "INSERT INTO tower_progress (user_id, topped_at) VALUES (?1, ?2) ON CONFLICT (user_id) DO UPDATE SET "
        "topped_at = ?2",
        {user, call.Now()});
  }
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

/// The reporter of a report: the player whose key the call sends, who must be the one that it names.
std::string Reporter(Call& call, std::string_view named) {
  const std::string holder = KeyHolder(call).value_or("");
  CheckPlayer(call, named.empty() ? holder : named);
  return holder;
}

/// The reporter of a broken defence is named only in its attack record.
Json ReportMenPaiDefineResult(Call& call, const Json& report) {
  const std::string record = OptionalText(report, "attackInfo", kMaxRecordBytes);
  const std::string reporter = Reporter(call, record.empty() ? "" : OptionalText(Json::Parse(record), "id"));
  StoreAttack(call, Blow::BrokenDefence, reporter, report, report);
  return Message("战报已收到");
}

// The `origin` of a report carries the reporter's tower as it was last uploaded. Storing that would undo later changes.
Json ReportMenPaiBattleResult(Call& call, const Json& report) {
  const Json& origin = RequireObject(report, "origin");
  const std::string reporter = Reporter(call, RequireText(origin, "userId"));
  StoreOwnSectState(call, OwnWord::Battle, reporter, origin, "menpaiId", "newState");
  if (const Json& target = report.Get("target"); !target.IsNull()) {
    StoreStruckSide(call, target);
    StoreAttack(call, Blow::Battle, reporter, target, report);
  }
  return Message("战报已收到");
}

Json ReportRobResult(Call& call, const Json& report) {
  const std::string reporter = Reporter(call, RequireText(RequireObject(report, "origin"), "userId"));
  if (const Json& target = report.Get("target"); !target.IsNull()) {
    StoreAttack(call, Blow::Theft, reporter, target, report);
  }
  return Message("战报已收到");
}

/// The game names each sect of its tower once, and a tower holds no more than the rules let it.
Json UpLoadAllMenpaiState(Call& call, const Json& arguments) {
  const std::string user = RequireText(arguments, "userId");
  CheckPlayer(call, user);
  const std::vector<Json>& sects = arguments.Get("menpaiDataList").Items();
  if (std::ssize(sects) > call.rules.max_sects) throw BadInput("menpaiDataList");
  for (const Json& sect : sects) StoreOwnSectState(call, OwnWord::Upload, user, sect, "id", "state");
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
