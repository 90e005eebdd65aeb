/*
 * Runs the table checks in stages and holds the small checks that the rules for different tables
 * share. CheckAll first tests keys and presence, then builds the indexes and runs the rules for
 * each subject, and last the story rules. The source's list of problems is the gate between
 * stages: a breach does not throw, but it keeps stages that depend on clean input from starting.
 */
#include "tables/table_rules.h"

#include <map>

namespace yx {

void TableRules::CheckAll() {
  // The later rules look rows up, so they run only on tables that were read whole and can be indexed.
  if (source_.Problems().empty()) CheckKeysAndPresence();
  // Also stops on what CheckKeysAndPresence has just reported, so the indexes are built only from
  // positive, unique keys.
  if (!source_.Problems().empty()) return;
  config_.BuildIndexes();

  CheckRealms();
  CheckRoots();
  CheckAwakening();
  CheckTalentsAndNames();
  CheckSects();
  CheckMaps();
  CheckExpeditions();
  CheckItems();
  CheckTalismans();
  CheckFormations();
  CheckAchievements();
  CheckPlots();
  CheckTower();
  CheckVertical();
  CheckTexts();
  // These follow ids to their rows, so they wait until every id is known to name one.
  if (source_.Problems().empty()) CheckStory();
}

void TableRules::CheckKeysAndPresence() {
  ForEachNamedField(config_, [&]<class Row>(std::string_view table, const std::vector<Row>& rows) {
    Require(!rows.empty(), rows, "{} needs at least one row", table);
    // Tables whose rows have no ID are only checked for being non-empty.
    if constexpr (requires(Row row) { row.ID; }) {
      std::map<int, const Row*> seen;
      for (const Row& row : rows) {
        Require(KeyOf(row) > 0, row, "a row of {} needs a positive ID", table);
        // emplace keeps the earlier row when the key is taken, so entry leads to the first use,
        // which the message then names.
        const auto [entry, is_new] = seen.emplace(KeyOf(row), &row);
        const SourceLine first = source_.Where(entry->second);
        Require(is_new, row, "duplicate key {}, first used at {}:{}", KeyOf(row), first.file, first.line);
      }
    }
  });
}

// The id comes by reference, here and in the checks below, so that Require can find its line by
// address.
void TableRules::RequireRealm(const int& id) { Require(config_.GetPeriodByID(id), id, "{} names no realm", id); }

void TableRules::RequireItem(const int& id) { Require(config_.GetTreasureByID(id), id, "{} names no item", id); }

void TableRules::RequirePositive(const int& value, std::string_view name) {
  Require(value > 0, value, "{} must be positive", name);
}

void TableRules::RequirePercent(const int& value, std::string_view name) {
  Require(value >= 0 && value <= 100, value, "{} must be from 0 to 100", name);
}

// With least 0, [0, 0] and [2, 5] pass, while [5, 2] and [-1, 3] fail.
void TableRules::RequireRange(const Vec2& range, int least, std::string_view name) {
  Require(least <= range.X && range.X <= range.Y, range, "{} must be [low, high], from {} up", name, least);
}

void TableRules::CheckDisciples(const std::vector<Vec2>& disciples) {
  for (const Vec2& group : disciples) {
    RequireRealm(group.X);
    RequirePositive(group.Y, "a count of disciples");
  }
}

// CheckDisciples accepts an empty list, so an opponent's force needs this extra test.
void TableRules::CheckForce(const std::vector<Vec2>& disciples) {
  Require(!disciples.empty(), disciples, "an opponent needs disciples in ListXiuShi");
  CheckDisciples(disciples);
}

void TableRules::CheckItemStack(const Vec2& stack) {
  RequireItem(stack.X);
  RequirePositive(stack.Y, "a count of items");
}

void TableRules::CheckDrops(const std::vector<Vec3>& drops) {
  for (const Vec3& drop : drops) {
    RequireItem(drop.X);
    RequirePositive(drop.Y, "the count in [item, count, chance]");
    RequirePercent(drop.Z, "the chance in [item, count, chance]");
  }
}

}  // namespace yx
