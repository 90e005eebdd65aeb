#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "tables/table_source.h"

namespace yx {

/// Checks all that the game's code assumes of its tables, and reports each breach to the source. docs/CONTENT.md
/// lists the rules.
class TableRules {
 public:
  /// `nameWords` are words that a surname and a generation character must not make together.
  explicit TableRules(TableSource& source, std::vector<std::string> nameWords = {})
      : source_(source), config_(source.Tables()), nameWords_(std::move(nameWords)) {}

  void CheckAll();

 private:
  /// Reports at the line of `value`, which is a table, a row or a field.
  template <class... Args>
  bool Require(bool holds, const auto& value, fmt::format_string<Args...> reason, Args&&... args) {
    if (!holds) source_.Report(source_.Where(&value), fmt::format(reason, std::forward<Args>(args)...));
    return holds;
  }

  // table_rules.cpp
  void CheckKeysAndPresence();
  void RequireRealm(const int& id);
  void RequireItem(const int& id);
  void RequirePositive(const int& value, std::string_view name);
  void RequirePercent(const int& value, std::string_view name);
  void RequireRange(const Vec2& range, int least, std::string_view name);
  void CheckDisciples(const std::vector<Vec2>& disciples);
  void CheckForce(const std::vector<Vec2>& disciples);
  void CheckItemStack(const Vec2& stack);
  void CheckDrops(const std::vector<Vec3>& drops);

  // people_rules.cpp
  void CheckRealms();
  void CheckRealm(const PeriodDefine& realm);
  void CheckItemPick(const std::vector<Vec3>& pick, std::string_view name);
  void CheckRoots();
  void CheckAwakening();
  void CheckTalentsAndNames();
  void CheckNameWords();

  // world_rules.cpp
  void CheckSects();
  void CheckMaps();
  void CheckSeat(const XianMenMapDefine& map);
  void CheckBeast(const XianMenMapDefine& map);
  void CheckExpeditions();
  const XianMenDefine* FindSect(int map, int id) const;

  // item_rules.cpp
  void CheckItems();
  void CheckPill(const TreasureDefine& pill);
  void RequireEquipment(const RankGoods& rank);
  void CheckTalismans();
  void CheckFormations();
  void CheckAchievements();

  // plot_rules.cpp
  void CheckPlots();
  void CheckPlotConditions(const PlotDefine& plot);
  void CheckPlotEvent(const PlotDefine& plot);
  void RequireRival(const PlotDefine& plot, const int& id);
  void CheckPlotChains();
  void CheckFoundingYears();

  // story_rules.cpp
  void CheckStory();
  void CheckDanger(const PlotDefine& plot);
  void CheckPrices(const PlotDefine& event);

  // tower_rules.cpp
  void CheckTower();

  // vertical_rules.cpp
  void CheckVertical();
  void CheckFounding(const VerticalDefine& row);
  void CheckBattleValues(const VerticalDefine& row);
  void CheckCalendar(const VerticalDefine& row);
  void CheckSchedule(const std::vector<int>& years, const int& delta, int duration);

  // text_rules.cpp
  void CheckTexts();
  void CheckPlaceholders(const std::string& text, int given, std::string_view name);

  TableSource& source_;
  Config& config_;
  std::vector<std::string> nameWords_;
};

}  // namespace yx
