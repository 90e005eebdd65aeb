#include "localcloud/game_rules.h"

#include <algorithm>

#include "engine/platform/files.h"
#include "game/config/parse_excel_data.h"
#include "game/config/table_format.h"

namespace yx::localcloud {

GameRules ReadGameRules(const std::filesystem::path& tables) {
  ParseExcelData parser;
  parser.bytes = ReadWholeFile(tables).value_or("");
  parser.InitData();
  const Config& config = *parser.config;
  if (config.Vertical.empty() || config.BabelTower.empty()) throw TableError("no tables in " + tables.string());
  const VerticalDefine& rules = config.Vertical.front();
  int64_t spin_coin = std::max(4 * int64_t{rules.menpaiBattleCoinFactor}, 3 * int64_t{rules.menpaiRobCoinFactor});
  for (const SeekingDefine& outcome : config.Seeking) {
    if (outcome.SeekingKarma == SeekingKarma::AddCoin) spin_coin = std::max<int64_t>(spin_coin, outcome.EffValue);
  }
  std::vector<int64_t> build_costs;
  for (const BabelTowerDefine& level : config.BabelTower) build_costs.push_back(level.SpendCoin);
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
          std::move(build_costs)};
}

}  // namespace yx::localcloud
