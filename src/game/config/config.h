#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "framework/core/record_fields.h"
#include "game/config/item_rows.h"
#include "game/config/people_rows.h"
#include "game/config/plot_row.h"
#include "game/config/table_logger.h"
#include "game/config/tower_rows.h"
#include "game/config/vertical_row.h"
#include "game/config/world_rows.h"

namespace yx {

class TableReader;

/// The key under which a row is looked up.
template <class Row>
int KeyOf(const Row& row) {
  if constexpr (requires { row.Index; }) {
    return row.Index;
  } else {
    return row.ID;
  }
}

/// The game's configuration: 24 tables, each a list of rows in file order. A lookup returns the stored row, else the
/// caller's fallback, else null.
class Config {
 public:
  yx::TableLogger TableLogger;

  std::vector<XianMenMapDefine> XianMenMap;
  std::vector<XianMenDefine> XianMen;
  std::vector<NameDefine> Name;
  std::vector<NameMenPaiDefine> NameMenPai;
  std::vector<PlotDefine> Plot;
  std::vector<LoadingTipsDefine> LoadingTips;
  std::vector<TowerIconDefine> TowerIcon;
  std::vector<PeriodDefine> Period;
  std::vector<TalentDefine> Talent;
  std::vector<HeadIconDefine> HeadIcon;
  std::vector<TreasureDefine> Treasure;
  std::vector<SeekingDefine> Seeking;
  std::vector<VerticalDefine> Vertical;
  std::vector<AchievementDefine> Achievement;
  std::vector<ExploreDefine> Explore;
  std::vector<RobotDefine> Robot;
  std::vector<TalismanDefine> Talisman;
  std::vector<CleverRootDefine> CleverRoot;
  std::vector<RootAwakeningDefine> RootAwakening;
  std::vector<LingMaiDefine> LingMai;
  std::vector<GodsDefine> Gods;
  std::vector<BabelTowerDefine> BabelTower;
  std::vector<NameTowerDefine> NameTower;
  std::vector<ZhenFaDefine> ZhenFa;

  // A table's position in this list is its number in the file.
  RECORD_FIELDS(XianMenMap, XianMen, Name, NameMenPai, Plot, LoadingTips, TowerIcon, Period, Talent, HeadIcon, Treasure,
                Seeking, Vertical, Achievement, Explore, Robot, Talisman, CleverRoot, RootAwakening, LingMai, Gods,
                BabelTower, NameTower, ZhenFa)

  /// Appends every row that the reader holds, then indexes the tables. Throws TableError on bad data.
  static void Deserialize(Config& config, TableReader& reader);

  /// Indexes the tables anew; call it after adding rows by hand. Throws TableError on a duplicate key.
  void BuildIndexes();

  /// The row of global values. Throws TableError when there is none.
  const VerticalDefine* GetVertical() const;

  const XianMenMapDefine* GetXianMenMapByID(int id, const XianMenMapDefine* def = nullptr) const;
  const XianMenDefine* GetXianMenByIndex(int index, const XianMenDefine* def = nullptr) const;
  const NameDefine* GetNameByID(int id, const NameDefine* def = nullptr) const;
  const NameMenPaiDefine* GetNameMenPaiByID(int id, const NameMenPaiDefine* def = nullptr) const;
  const PlotDefine* GetPlotByID(int id, const PlotDefine* def = nullptr) const;
  const LoadingTipsDefine* GetLoadingTipsByID(int id, const LoadingTipsDefine* def = nullptr) const;
  const TowerIconDefine* GetTowerIconByID(int id, const TowerIconDefine* def = nullptr) const;
  const PeriodDefine* GetPeriodByID(int id, const PeriodDefine* def = nullptr) const;
  const TalentDefine* GetTalentByID(int id, const TalentDefine* def = nullptr) const;
  const HeadIconDefine* GetHeadIconByID(int id, const HeadIconDefine* def = nullptr) const;
  const TreasureDefine* GetTreasureByID(int id, const TreasureDefine* def = nullptr) const;
  const SeekingDefine* GetSeekingByID(int id, const SeekingDefine* def = nullptr) const;
  const AchievementDefine* GetAchievementByID(int id, const AchievementDefine* def = nullptr) const;
  const ExploreDefine* GetExploreByID(int id, const ExploreDefine* def = nullptr) const;
  const RobotDefine* GetRobotByID(int id, const RobotDefine* def = nullptr) const;
  const TalismanDefine* GetTalismanByID(int id, const TalismanDefine* def = nullptr) const;
  const CleverRootDefine* GetCleverRootByID(int id, const CleverRootDefine* def = nullptr) const;
  const RootAwakeningDefine* GetRootAwakeningByID(int id, const RootAwakeningDefine* def = nullptr) const;
  const LingMaiDefine* GetLingMaiByID(int id, const LingMaiDefine* def = nullptr) const;
  const GodsDefine* GetGodsByID(int id, const GodsDefine* def = nullptr) const;
  const BabelTowerDefine* GetBabelTowerByID(int id, const BabelTowerDefine* def = nullptr) const;
  const NameTowerDefine* GetNameTowerByID(int id, const NameTowerDefine* def = nullptr) const;
  const ZhenFaDefine* GetZhenFaByID(int id, const ZhenFaDefine* def = nullptr) const;

 private:
  /// Key to list position. Positions, unlike pointers, survive a copy of the configuration.
  using RowIndex = std::unordered_map<int, std::size_t>;

  RowIndex _XianMenMapByID;
  RowIndex _XianMenByIndex;
  RowIndex _NameByID;
  RowIndex _NameMenPaiByID;
  RowIndex _PlotByID;
  RowIndex _LoadingTipsByID;
  RowIndex _TowerIconByID;
  RowIndex _PeriodByID;
  RowIndex _TalentByID;
  RowIndex _HeadIconByID;
  RowIndex _TreasureByID;
  RowIndex _SeekingByID;
  RowIndex _AchievementByID;
  RowIndex _ExploreByID;
  RowIndex _RobotByID;
  RowIndex _TalismanByID;
  RowIndex _CleverRootByID;
  RowIndex _RootAwakeningByID;
  RowIndex _LingMaiByID;
  RowIndex _GodsByID;
  RowIndex _BabelTowerByID;
  RowIndex _NameTowerByID;
  RowIndex _ZhenFaByID;
};

}  // namespace yx
