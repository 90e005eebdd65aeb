/*
 * Turns the game's compiled tables into the bounds that the backend holds players to.
 * `ReadGameRules` parses the file and takes single settings from the first `Vertical` row, and the
 * wheel's and the tower's figures from their own tables. `ReadForce` reduces realms, treasures and
 * talents to upper bounds, rounding fractions up so that a bound does not fall below what the
 * tables allow.
 */
#include "localcloud/game_rules.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/files.h"
#include "game/config/parse_excel_data.h"
#include "game/config/table_format.h"

namespace yx::localcloud {

namespace {

template <class T>
void Raise(std::vector<int64_t>& most, size_t at, T value) {
  // New slots start at 0, so a realm or rank that the tables skip reads as 0.
  if (most.size() <= at) most.resize(at + 1);
  most[at] = std::max(most[at], static_cast<int64_t>(value));
}

GameRules::Force ReadForce(const Config& config) {
  const VerticalDefine& tuning = config.Vertical.front();
  GameRules::Force force;
  force.percent = tuning.pecentFightSystem;
  for (const PeriodDefine& realm : config.Period) {
    const size_t type = static_cast<size_t>(realm.typePeriod);
    // A range end of 1000, a base of 101 and a factor of 1.5 give 1651.5, kept as 1652, and the
    // factor itself is kept as 150.
    const double most =
        std::ceil((static_cast<double>(realm.rangeXW.Y) + tuning.radioFightBase) * double{realm.fightFactor});
    Raise(force.realm_most, type, most);
    Raise(force.realm_factor, type, std::ceil(double{realm.fightFactor} * 100));
  }
  for (const TreasureDefine& treasure : config.Treasure) {
    Raise(force.treasure_base, static_cast<size_t>(treasure.rank), std::max<int64_t>(treasure.increaseWuLiBase, 0));
    Raise(force.treasure_percent, static_cast<size_t>(treasure.rank), std::max(treasure.increaseWuLiPercent, 0));
    force.talisman_base = std::max(force.talisman_base, treasure.increaseWuLiBase);
    force.talisman_percent = std::max<int64_t>(force.talisman_percent, treasure.increaseWuLiPercent);
  }
  for (const TalentDefine& talent : config.Talent) {
    force.talent_base = std::max<int64_t>(force.talent_base, talent.increaseWuLiBase);
    force.talent_percent = std::max<int64_t>(force.talent_percent, talent.increaseWuLiPercent);
    // Summed, where the others keep the highest, because a sect's talents count together. Negative
    // ones are left out: 5, -3 and 10 give 15.
    force.sect_talent_percent += std::max(talent.incMenpaiWuliPercent, 0);
  }
  return force;
}

}  // namespace

GameRules ReadGameRules(const std::filesystem::path& tables) {
  ParseExcelData parser;
  parser.bytes = ReadWholeFile(tables).value_or("");
  parser.InitData();
  const Config& config = *parser.config;
  if (config.Vertical.empty() || config.BabelTower.empty()) throw TableError("no tables in " + tables.string());
  const VerticalDefine& rules = config.Vertical.front();
  // With both factors at 100 this starts at 400, and a coin outcome of 600 then raises it to 600.
  int64_t spin_coin = std::max(4 * int64_t{rules.menpaiBattleCoinFactor}, 3 * int64_t{rules.menpaiRobCoinFactor});
  for (const SeekingDefine& outcome : config.Seeking) {
    if (outcome.SeekingKarma == SeekingKarma::AddCoin) spin_coin = std::max<int64_t>(spin_coin, outcome.EffValue);
  }
  std::vector<int64_t> build_costs;
  for (const BabelTowerDefine& level : config.BabelTower) build_costs.push_back(level.SpendCoin);
  // The values fill `GameRules` by position and most are plain integers, so two of them swapped
  // would still compile. Keep to the order of the header's fields.
  return {rules.BabelMaxSprite,
          rules.SpriteRecoverInterval,
          rules.SeekingEachSpend,
          rules.SeekingADLimit,
          1 + int64_t{rules.revengeVedioAddTimes},
          rules.BabelMaxMenPaiCount,
          rules.BabelMaxDefine,
          rules.menpaiBattleCoinFactor,
          rules.menpaiRobCoinFactor,
          static_cast<int64_t>(config.BabelTower.size()),
          spin_coin,
          std::move(build_costs),
          ReadForce(config)};
}

}  // namespace yx::localcloud

namespace yx::localcloud {
const GameRules::Force GameRules::kShippedForce{
    .realm_most = {1820, 13536, 78456, 408587, 1980132},
    .realm_factor = {100, 180, 280, 431, 660},
    .percent = 0,
    .treasure_base = {300, 1600, 7000, 24000, 80000, 300000},
    .treasure_percent = {12, 20, 30, 44, 60, 120},
    .talent_base = 4000,
    .talent_percent = 60,
    .sect_talent_percent = 119,
    .talisman_base = 300000,
    .talisman_percent = 120,
};
}  // namespace yx::localcloud
