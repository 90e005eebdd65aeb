#include "game/model/treasure/talisman_manager.h"

#include "game/model/sect/men_pai.h"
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

}  // namespace yx
