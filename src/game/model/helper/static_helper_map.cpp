/*
 * Indexes the sects of the selected map; MakeMapXianMenData must run again after a map change, or
 * lookups still answer for the old one.
 */
#include "game/model/helper/debug_log.h"
#include "game/model/sect/men_pai.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"

namespace yx {

void StaticHelper::MakeMapXianMenData() {
  XianMenDefines.clear();
  _XianMenByID.clear();
  // A reference, so the default of 1 is also stored in the sect.
  int& mapId = Sect().curSelectMapID;
  if (mapId == 0) mapId = 1;
  for (const XianMenDefine& row : Tables().XianMen) {
    if (row.CfgID == mapId && _XianMenByID.emplace(row.ID, &row).second) XianMenDefines.push_back(&row);
  }
}

const XianMenDefine* StaticHelper::GetXianMenByID(int ID, const XianMenDefine* def) {
  if (const auto found = _XianMenByID.find(ID); found != _XianMenByID.end()) return found->second;
  if (!def) DebugLine("GetXianMenByID failed, ID: {0}", ID);
  return def;
}

}  // namespace yx
