/*
 * Checks the sects, their maps and the expedition sites, mostly by following ids from one table to
 * another. CheckMaps runs CheckSeat and CheckBeast for each map, and FindSect resolves a sect by
 * map and ID together, as an ID is unique only within its map. Lookups that fail yield null and
 * are skipped in the sums, so a bad id doesn't stop the remaining checks.
 */
#include <algorithm>

#include "tables/table_rules.h"

namespace yx {
namespace {

constexpr std::string_view kBeastName = "上古妖兽";
constexpr int kEasyMap = 1;
/// The game adds nine stronger copies of a beast, with the ids ID * 10 + 1 to ID * 10 + 9.
constexpr int kBeastCopies = 9;

// For beast 7 the copies are 71 to 79: 75 / 10 is 7 with remainder 5, while 70 is excluded by its
// zero remainder.
bool IsBeastCopy(int id, int beast_id) { return id / 10 == beast_id && id % 10 != 0; }

/// What these disciples are worth on average, up to the bonus that every fighter shares.
double ExpectedForce(const Config& config, const std::vector<Vec2>& disciples) {
  double force = 0;
  for (const Vec2& group : disciples) {
    if (const PeriodDefine* realm = config.GetPeriodByID(group.X)) {
      // Halving each bound as a double keeps fractions and avoids integer overflow in the sum: a
      // range of 3 to 4 gives 3.5.
      const double cultivation = realm->rangeXW.X / 2.0 + realm->rangeXW.Y / 2.0;
      force += group.Y * (cultivation + config.GetVertical()->radioFightBase) * realm->fightFactor;
    }
  }
  return force;
}

}  // namespace

const XianMenDefine* TableRules::FindSect(int map, int id) const {
  const auto sect =
      std::ranges::find_if(config_.XianMen, [&](const auto& row) { return row.CfgID == map && row.ID == id; });
  // Points into the config's own row, which lets CheckSects compare addresses.
  return sect == config_.XianMen.end() ? nullptr : &*sect;
}

void TableRules::CheckSects() {
  for (const LingMaiDefine& vein : config_.LingMai) RequireRealm(vein.periodFriarLimit);
  for (const XianMenDefine& sect : config_.XianMen) {
    const XianMenMapDefine* map = config_.GetXianMenMapByID(sect.CfgID);
    Require(map, sect.CfgID, "{} names no map", sect.CfgID);
    RequirePositive(sect.ID, "ID");
    // FindSect returns the first match, so the first of two rows with the same map and ID passes
    // and the second is reported.
    Require(FindSect(sect.CfgID, sect.ID) == &sect, sect.ID, "map {} already has a sect {}", sect.CfgID, sect.ID);
    for (const Vec2& veins : sect.LingMai) {
      Require(config_.GetLingMaiByID(veins.X), veins, "{} names no vein", veins.X);
      RequirePositive(veins.Y, "a count of veins");
    }
    // The seat named by the map has its members checked as disciples, the other sects as a force.
    if (map && map->SelfXianMenID == sect.ID) {
      CheckDisciples(sect.ListXiuShi);
    } else {
      CheckForce(sect.ListXiuShi);
    }
    CheckDrops(sect.RobGet);
    CheckDrops(sect.AttackGet);
  }
}

void TableRules::CheckMaps() {
  Require(config_.GetXianMenMapByID(kEasyMap) && config_.XianMenMap.size() > 1, config_.XianMenMap,
          "map {} and at least one other are needed", kEasyMap);
  for (const XianMenMapDefine& map : config_.XianMenMap) {
    const auto is_shown_rival = [&](const XianMenDefine& sect) {
      return sect.CfgID == map.ID && sect.IsShowMap && sect.Name != kBeastName && sect.ID != map.SelfXianMenID;
    };
    Require(std::ranges::any_of(config_.XianMen, is_shown_rival), map, "map {} shows no rival", map.ID);
    CheckSeat(map);
    CheckBeast(map);
  }
  // The beast itself, its nine copies and one more make 11 spans of 50 years, so maxTime may be at
  // most 550.
  const int years_with_a_beast = 50 * (kBeastCopies + 2);
  const int& max_time = config_.GetVertical()->maxTime;
  Require(max_time <= years_with_a_beast, max_time, "the beast's levels run out in year {}", years_with_a_beast);
}

void TableRules::CheckSeat(const XianMenMapDefine& map) {
  const XianMenDefine* seat = FindSect(map.ID, map.SelfXianMenID);
  // The checks below read the seat, so they are skipped when it doesn't exist.
  if (!Require(seat, map.SelfXianMenID, "{} names no sect on map {}", map.SelfXianMenID, map.ID)) return;

  std::int64_t places = 0;
  int realm_limit = 0;
  for (const Vec2& veins : seat->LingMai) {
    if (const LingMaiDefine* vein = config_.GetLingMaiByID(veins.X)) {
      // Widened to 64 bits before multiplying, so large counts cannot overflow an int.
      places += std::int64_t{veins.Y} * vein->countFriarLimit;
      // One vein with a high limit is enough, as only the highest counts.
      realm_limit = std::max(realm_limit, vein->periodFriarLimit);
    }
  }
  const VerticalDefine& vertical = *config_.GetVertical();
  // Starts at 1 for one founder outside the listed groups: groups of 2 and 3 make 6 founders, so
  // at least 7 places are needed.
  std::int64_t founders = 1;
  for (const Vec2& group : vertical.listSelfMenPaiFriarInit) founders += group.Y;
  Require(places > founders, seat->LingMai, "the seat's veins must support more than the {} founders", founders);
  Require(realm_limit > vertical.InitPeriod, seat->LingMai, "the seat's veins must allow a realm above InitPeriod");
}

void TableRules::CheckBeast(const XianMenMapDefine& map) {
  int beasts = 0;
  for (const XianMenDefine& beast : config_.XianMen) {
    if (beast.CfgID != map.ID || beast.Name != kBeastName) continue;
    ++beasts;
    for (const XianMenDefine& other : config_.XianMen) {
      // An Index must be free of collisions across all maps, an ID only within the beast's own
      // map. The beast's own row never matches itself.
      const bool collides =
          IsBeastCopy(other.Index, beast.Index) || (other.CfgID == map.ID && IsBeastCopy(other.ID, beast.ID));
      Require(!collides, other, "sect {} collides with a level of the beast {}", other.ID, beast.ID);
    }
  }
  Require(beasts == 1, map, "map {} needs exactly one row named {}", map.ID, kBeastName);
}

void TableRules::CheckExpeditions() {
  double previous = 0;
  for (const ExploreDefine& site : config_.Explore) {
    CheckForce(site.ListXiuShi);
    CheckDrops(site.RobGet);
    const double force = ExpectedForce(config_, site.ListXiuShi);
    // Sites of equal force pass. Each site is compared with the one directly before it, even if
    // that one failed.
    Require(force >= previous, site.ListXiuShi, "expedition sites run weakest first");
    previous = force;
  }
}

}  // namespace yx
