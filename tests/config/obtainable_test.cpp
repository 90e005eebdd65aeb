/*
 * Gathers the item IDs that realms, sects, exploration, talismans and plots can give, then
 * requires every shipped treasure to be among them or to have a fixed price. A new table that
 * hands out items has to be added to the gathering, or its items fail here.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/platform/files.h"
#include "tables/table_rules.h"

namespace yx {
namespace {

TEST(ShippedItems, EachHasASource) {
  TableSource source(InstallFolder() / "table_sources");
  const Config& tables = source.Tables();
  // The first talisman counts as obtainable without being listed by any row.
  std::set<int> obtainable = {tables.Talisman.front().ID};
  const auto add = [&obtainable](const auto& list) {
    for (const auto& entry : list) obtainable.insert(entry.X);
  };
  for (const PeriodDefine& row : tables.Period) add(row.MakePill), add(row.HeavenReward);
  for (const XianMenDefine& row : tables.XianMen) add(row.RobGet), add(row.AttackGet);
  for (const ExploreDefine& row : tables.Explore) add(row.RobGet);
  for (const TalismanDefine& row : tables.Talisman) add(row.UpIDs), add(row.RecastIDs);
  for (const PlotDefine& row : tables.Plot) obtainable.insert(row.addTreasure.X);

  for (const TreasureDefine& item : tables.Treasure) {
    // Spirit points are earned at a run's end; their row is for redeem codes.
    if (item.typeTreasure == TypeTreasure::Zhenyuan) continue;
    // The name in the message tells which item has no source.
    EXPECT_TRUE(item.FixedPrice > 0 || obtainable.contains(item.ID)) << item.Name;
  }
}

}  // namespace
}  // namespace yx
