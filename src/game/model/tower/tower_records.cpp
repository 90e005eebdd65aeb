/*
 * Adjusts a tower's counters with saturating sums, then keeps coins at 0 or more, the level at 1
 * or more and defence charges within their range.
 */
#include "game/model/tower/tower_records.h"

#include <algorithm>

#include "engine/core/saturate.h"

namespace yx::web {
namespace {

constexpr int kMostDefence = 2;

}  // namespace

void TowerData::AddCoin(int addCoin) { coin = std::max(SaturatingAdd32(coin, addCoin), 0); }

void TowerData::AddLvl(int addLvl) { lvl = std::max(SaturatingAdd32(lvl, addLvl), 1); }

void TowerData::AddDefine(int addDefine) { define = std::clamp(SaturatingAdd32(define, addDefine), 0, kMostDefence); }

}  // namespace yx::web
