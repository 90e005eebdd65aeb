#include "game/model/treasure/zhen_fa_manager.h"

#include "game/model/sect/men_pai.h"
#include "game/model/tables.h"

namespace yx {
namespace {

const ZhenFaDefine* RowOf(int id) { return id == 0 ? nullptr : Tables().GetZhenFaByID(id); }

}  // namespace

const ZhenFaDefine* ZhenFaManager::CurZhenFaDefine() const { return RowOf(Sect().ZhenFa.ZhenFaID); }

const ZhenFaDefine* ZhenFaManager::CurZhenFaTuDefine() const { return RowOf(Sect().ZhenFaBlueImageID); }

}  // namespace yx
