/*
 * Upgrades and recasts the sect's talisman according to its current table row. That row is looked
 * up on first use and cached, so a new id has to go through `Become`, which also drops the cache.
 * Injected pieces are counted and moved by an `Injection` built afresh for each call from the row
 * of the moment.
 */
#include "game/model/treasure/talisman_manager.h"

#include "engine/core/random.h"
#include "game/model/game_toast.h"
#include "game/model/sect/men_pai.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"

namespace yx {

const TalismanDefine* TalismanManager::curTalismanDefine() {
  if (!_curTalismanDefine) _curTalismanDefine = Tables().GetTalismanByID(Sect().talisManID);
  return _curTalismanDefine;
}

const TreasureDefine* TalismanManager::GetCurTreasureDefine() {
  const TalismanDefine* talisman = curTalismanDefine();
  return talisman ? Tables().GetTreasureByID(talisman->ID) : nullptr;
}

Injection TalismanManager::CurrentInjection() {
  const TalismanDefine& talisman = *curTalismanDefine();
  return {Sect().injectTreatureList, talisman.UpTreatureRank, talisman.UpTreatureNum, "法宝已注满升阶需要的宝物"};
}

bool TalismanManager::IsMaxLvl() { return curTalismanDefine()->UpIDs.empty(); }

bool TalismanManager::UpQuality(bool& isSuc) {
  isSuc = false;
  // Holds on to the row from before the try: after `Become` the current row is another, but the
  // stones charged are still this one's.
  const TalismanDefine& tried = *curTalismanDefine();
  if (!CurrentInjection().CheckReady(tried.CostStone)) return false;

  if (tried.UpSucPer >= Random::Shared().Between(1, 100)) {
    const int next = StaticHelper::RandomID(tried.UpIDs);
    // Leaves before any pieces or stones are spent.
    if (next < 0) return false;
    Become(next);
    isSuc = true;
  }
  ShowGameToast(isSuc ? "升阶成功" : "升阶失败");
  Sect().injectTreatureList.clear();
  Sect().AddStone(-int64_t{tried.CostStone}, true);
  return true;
}

bool TalismanManager::HasRecastTarget() { return curTalismanDefine() && !curTalismanDefine()->RecastIDs.empty(); }

// Does not check the recast limit; that is left to the caller through `IsCanRecast`.
bool TalismanManager::Recast() {
  if (!HasRecastTarget()) return false;
  Become(StaticHelper::RandomID(curTalismanDefine()->RecastIDs));
  Sect().SetiRecastTalisTimes(GetRecastTimes() + 1);
  return true;
}

int TalismanManager::GetRecastTimes() { return Sect().iRecastTalisTimes(); }

bool TalismanManager::IsCanRecast() { return GetRecastTimes() < Tuning().recastTalismanLimit; }

void TalismanManager::Become(int talismanId) {
  Sect().talisManID = talismanId;
  Init();
}

}  // namespace yx
