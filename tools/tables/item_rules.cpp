/*
 * Checks the tables of items, talismans, formations and achievements for what the game relies on,
 * above all that ids in one table lead to fitting rows in another. Items come first and hand each
 * pill to a check of its own; talismans and formations share the search for equipment that can pay
 * for their upgrades. Checks do not count on earlier ones having passed, so a row looked up by id
 * is tested for null again before use.
 */
#include <algorithm>

#include "framework/core/enum_names.h"
#include "tables/table_rules.h"

namespace yx {
namespace {

/// Ids from here up belong to talismans and formations; the developer panel hands out only those below.
constexpr int kOrdinaryItemLimit = 20000;
/// The formation screen's video grants one of these.
constexpr int kVideoFormations[] = {30015, 30025};

}  // namespace

void TableRules::CheckItems() {
  const std::vector<TreasureDefine>& items = config_.Treasure;
  for (const TypeTreasure kind : {TypeTreasure::Stone, TypeTreasure::Zhenyuan}) {
    // A second row of the same kind fails just as a missing one does.
    Require(std::ranges::count(items, kind, &TreasureDefine::typeTreasure) == 1, items,
            "exactly one item of kind {} is needed", EnumName(kind));
  }
  Require(std::ranges::any_of(items, [](const auto& item) { return item.FixedPrice > 0; }), items,
          "the auction needs an item with a FixedPrice");
  Require(std::ranges::count_if(items, [](const auto& item) { return item.ID < kOrdinaryItemLimit; }) >= 2, items,
          "at least two ids below {} are needed", kOrdinaryItemLimit);
  for (const TreasureDefine& item : items) {
    Require(item.Price >= 0 && item.FixedPrice >= 0, item, "a price must not be negative");
    RequirePercent(item.StonePercent, "StonePercent");
    if (item.typeTreasure == TypeTreasure::Pill) CheckPill(item);
    if (item.typeTreasure == TypeTreasure::ZhenFa) {
      // The opposite direction is checked in CheckFormations; together they tie every diagram to a
      // formation of the same id and every formation to a diagram.
      Require(config_.GetZhenFaByID(item.ID), item, "diagram {} has no formation", item.ID);
    }
  }
}

// Tests rank and realms for any pill, then the one figure that its kind makes use of. Kinds not
// named in the switch have no figure to check.
void TableRules::CheckPill(const TreasureDefine& pill) {
  Require(pill.rank != RankGoods::Six, pill.rank, "no pill may be of rank Six");
  for (const int& realm : pill.listPeriodRange) RequireRealm(realm);
  switch (pill.typePill) {
    case TypePill::AddXW:
      return RequirePositive(pill.addXW, "addXW");
    case TypePill::UpListRange:
      // The loop above accepts an empty list, so emptiness needs its own check here. This kind
      // then needs a positive breakPercent as well, hence the fall through.
      Require(!pill.listPeriodRange.empty(), pill.listPeriodRange, "listPeriodRange must name a realm");
      [[fallthrough]];
    case TypePill::UpPeriod:
      return RequirePositive(pill.breakPercent, "breakPercent");
    case TypePill::UpLimitLife:
      return RequirePositive(pill.addLimitLift, "addLimitLift");
  }
}

void TableRules::RequireEquipment(const RankGoods& rank) {
  // A talisman's own item row never reaches the store house, so it cannot pay for anything.
  const auto can_be_injected = [&](const TreasureDefine& item) {
    // All three conditions must hold for the same row: an item of kind Equip and the right rank
    // does not count if its id is also a talisman's.
    return item.typeTreasure == TypeTreasure::Equip && item.rank == rank && !config_.GetTalismanByID(item.ID);
  };
  Require(std::ranges::any_of(config_.Treasure, can_be_injected), rank, "no equipment of rank {}", EnumName(rank));
}

void TableRules::CheckTalismans() {
  for (const TalismanDefine& talisman : config_.Talisman) {
    RequireItem(talisman.ID);
    RequireEquipment(talisman.UpTreatureRank);
    RequirePercent(talisman.UpSucPer, "UpSucPer");
    // Compares addresses, so the exception goes to whichever row stands first in the table,
    // whatever its id. Reordering the rows moves it.
    Require(&talisman == &config_.Talisman.front() || !talisman.RecastIDs.empty(), talisman.RecastIDs,
            "every talisman but the first needs RecastIDs");
    // A missing item has already been tested for by RequireItem, so only an existing one has its
    // rank compared.
    if (const TreasureDefine* item = config_.GetTreasureByID(talisman.ID)) {
      Require(item->rank == talisman.Rank, talisman.Rank, "its item is of rank {}", EnumName(item->rank));
    }
    // Both lists hold pairs of talisman id in X and weight in Y, so one loop serves them.
    for (const std::vector<Vec2>* pick : {&talisman.UpIDs, &talisman.RecastIDs}) {
      for (const Vec2& entry : *pick) {
        Require(config_.GetTalismanByID(entry.X), entry, "{} names no talisman", entry.X);
        RequirePositive(entry.Y, "the weight in [talisman, weight]");
      }
    }
    // The game calls an upgrade a rise in rank; only the highest rank has none above it.
    for (const Vec2& entry : talisman.UpIDs) {
      const TalismanDefine* next = config_.GetTalismanByID(entry.X);
      // An unknown id passes here because the loop above has tested it. The comparison relies on
      // RankGoods being declared from lowest to highest; a talisman of rank Six may lead to any
      // rank.
      Require(!next || next->Rank > talisman.Rank || talisman.Rank == RankGoods::Six, entry,
              "an upgrade must be of a higher rank than {}", EnumName(talisman.Rank));
    }
  }
}

void TableRules::CheckFormations() {
  for (const int id : kVideoFormations)
    Require(config_.GetZhenFaByID(id), config_.ZhenFa, "formation {} is needed", id);
  for (const ZhenFaDefine& formation : config_.ZhenFa) {
    const TreasureDefine* diagram = config_.GetTreasureByID(formation.ID);
    // Finding an item is not enough: one with the right id but another kind fails too.
    Require(diagram && diagram->typeTreasure == TypeTreasure::ZhenFa, formation,
            "formation {} needs an item of kind ZhenFa with its id", formation.ID);
    RequireEquipment(formation.UpTreatureRank);
  }
}

void TableRules::CheckAchievements() {
  for (const AchievementDefine& achievement : config_.Achievement) {
    RequirePositive(achievement.checkValue, "checkValue");
    // For this kind of condition checkValue is a realm's id rather than an amount, so being
    // positive is not enough.
    if (achievement.AchieveConType == AchieveConType::Period) RequireRealm(achievement.checkValue);
    // A pair equal to the default Vec2 means that no item is given, and is not looked up.
    if (achievement.addTreasure != Vec2()) CheckItemStack(achievement.addTreasure);
    CheckDisciples(achievement.AddFrair);
    RequirePercent(achievement.addFuliProbability, "addFuliProbability");
  }
}

}  // namespace yx
