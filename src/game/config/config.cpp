/*
 * Loads the configuration tables and finds their rows by key. Deserialize fills the lists and then
 * builds one index per keyed table, from key to list position. The generated getters go through
 * FindRow, which checks the indexed position and scans the list if rows have moved. Returned
 * pointers lead into the lists themselves, so adding or removing rows can invalidate them.
 */
#include "game/config/config.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

#include "game/config/table_reader.h"

namespace yx {
namespace {

using Positions = std::unordered_map<int, std::size_t>;

template <class Row>
Positions IndexRows(std::string_view table, const std::vector<Row>& rows) {
  Positions positions;
  for (const Row& row : rows) {
    // Each earlier row added exactly one entry, so the index's size equals the current row's
    // position: 0 for the first, 1 for the second.
    if (!positions.emplace(KeyOf(row), positions.size()).second) {
      throw TableError(fmt::format("Duplicate key {} in table {}", KeyOf(row), table));
    }
  }
  return positions;
}

template <class Row>
const Row* FindRow(const std::vector<Row>& rows, const Positions& positions, int key) {
  const auto entry = positions.find(key);
  if (entry == positions.end()) return nullptr;
  // If the first row is removed, a row indexed at 3 now sits at 2; position 3 holds another key or
  // lies past the end, and the scan below finds it.
  if (entry->second < rows.size() && KeyOf(rows[entry->second]) == key) return &rows[entry->second];
  // Rows have been removed since indexing, as the loading screen does with the tips it has shown.
  const auto row = std::ranges::find(rows, key, KeyOf<Row>);
  return row == rows.end() ? nullptr : &*row;
}

}  // namespace

void Config::Deserialize(Config& config, TableReader& reader) {
  reader.ReadTables(config);
  config.BuildIndexes();
}

// Each assignment replaces a whole index, so this can be repeated. A duplicate key stops it
// midway: tables before it have new indexes, later ones keep their old ones.
void Config::BuildIndexes() {
  _XianMenMapByID = IndexRows("XianMenMap", XianMenMap);
  // These rows have an ID too, but KeyOf prefers Index where a row has one.
  _XianMenByIndex = IndexRows("XianMen", XianMen);
  _NameByID = IndexRows("Name", Name);
  _NameMenPaiByID = IndexRows("NameMenPai", NameMenPai);
  _PlotByID = IndexRows("Plot", Plot);
  _LoadingTipsByID = IndexRows("LoadingTips", LoadingTips);
  _TowerIconByID = IndexRows("TowerIcon", TowerIcon);
  _PeriodByID = IndexRows("Period", Period);
  _TalentByID = IndexRows("Talent", Talent);
  _HeadIconByID = IndexRows("HeadIcon", HeadIcon);
  _TreasureByID = IndexRows("Treasure", Treasure);
  _SeekingByID = IndexRows("Seeking", Seeking);
  _AchievementByID = IndexRows("Achievement", Achievement);
  _ExploreByID = IndexRows("Explore", Explore);
  _RobotByID = IndexRows("Robot", Robot);
  _TalismanByID = IndexRows("Talisman", Talisman);
  _CleverRootByID = IndexRows("CleverRoot", CleverRoot);
  _RootAwakeningByID = IndexRows("RootAwakening", RootAwakening);
  _LingMaiByID = IndexRows("LingMai", LingMai);
  _GodsByID = IndexRows("Gods", Gods);
  _BabelTowerByID = IndexRows("BabelTower", BabelTower);
  _NameTowerByID = IndexRows("NameTower", NameTower);
  _ZhenFaByID = IndexRows("ZhenFa", ZhenFa);
}

// Vertical has no key index; its first row is the one used.
const VerticalDefine* Config::GetVertical() const {
  if (Vertical.empty()) throw TableError("The configuration has no Vertical row");
  return &Vertical.front();
}

// A miss is logged only when the caller gave no fallback, since passing one shows that a miss is
// expected.
#define DEFINE_LOOKUP(Table, Key)                                                             \
  const Table##Define* Config::Get##Table##By##Key(int key, const Table##Define* def) const { \
    if (const Table##Define* row = FindRow(Table, _##Table##By##Key, key)) return row;        \
    if (!def) TableLogger.ErrorLine("Get" #Table "By" #Key " failed, " #Key ": {0}", key);    \
    return def;                                                                               \
  }

// The second argument must agree with KeyOf, because it names both the getter and the index
// member: XianMen with Index uses _XianMenByIndex.
DEFINE_LOOKUP(XianMenMap, ID)
DEFINE_LOOKUP(XianMen, Index)
DEFINE_LOOKUP(Name, ID)
DEFINE_LOOKUP(NameMenPai, ID)
DEFINE_LOOKUP(Plot, ID)
DEFINE_LOOKUP(LoadingTips, ID)
DEFINE_LOOKUP(TowerIcon, ID)
DEFINE_LOOKUP(Period, ID)
DEFINE_LOOKUP(Talent, ID)
DEFINE_LOOKUP(HeadIcon, ID)
DEFINE_LOOKUP(Treasure, ID)
DEFINE_LOOKUP(Seeking, ID)
DEFINE_LOOKUP(Achievement, ID)
DEFINE_LOOKUP(Explore, ID)
DEFINE_LOOKUP(Robot, ID)
DEFINE_LOOKUP(Talisman, ID)
DEFINE_LOOKUP(CleverRoot, ID)
DEFINE_LOOKUP(RootAwakening, ID)
DEFINE_LOOKUP(LingMai, ID)
DEFINE_LOOKUP(Gods, ID)
DEFINE_LOOKUP(BabelTower, ID)
DEFINE_LOOKUP(NameTower, ID)
DEFINE_LOOKUP(ZhenFa, ID)

#undef DEFINE_LOOKUP

}  // namespace yx
