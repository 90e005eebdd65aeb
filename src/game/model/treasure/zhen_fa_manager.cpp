#include "game/model/treasure/zhen_fa_manager.h"

#include <optional>

#include "game/model/game_toast.h"
#include "game/model/sect/men_pai.h"
#include "game/model/tables.h"
#include "game/model/treasure/treasure_offering.h"

namespace yx {
namespace {

constexpr int kFreshProtections = 2;

const ZhenFaDefine* RowOf(int id) { return id == 0 ? nullptr : Tables().GetZhenFaByID(id); }

/// What the placed diagram asks for.
std::optional<TreasureOffering> Offering() {
  const ZhenFaDefine* diagram = RowOf(Sect().ZhenFaBlueImageID);
  if (!diagram) {
    ShowGameToast("请放入阵法图");
    return std::nullopt;
  }
  return TreasureOffering{Sect().injectZhenFaTreatureList, diagram->UpTreatureRank, diagram->UpTreatureNum,
                          "已注满布阵需要的宝物"};
}

/// Why a formation cannot be laid, or null.
const char* ObstacleTo(const ZhenFaDefine* diagram, int injected) {
  if (!diagram) return "请先放入阵法图";
  if (injected < diagram->UpTreatureNum) return "请先注满宝物";
  return Sect().GetStone() < diagram->CostStone ? "灵石不足" : nullptr;
}

}  // namespace

const ZhenFaDefine* ZhenFaManager::CurZhenFaDefine() const { return RowOf(Sect().ZhenFa.ZhenFaID); }

const ZhenFaDefine* ZhenFaManager::CurZhenFaTuDefine() const { return RowOf(Sect().ZhenFaBlueImageID); }

bool ZhenFaManager::InjectZhenFaToList(const SVec2Ptr& treatureInfo, int num) {
  if (!treatureInfo || treatureInfo->Y < num) {
    ShowGameToast("宝物数据异常");
    return false;
  }
  Sect().ZhenFaBlueImageID = treatureInfo->X;
  return true;
}

bool ZhenFaManager::InjectTreatureToList(const SVec2Ptr& treatureInfo, int num) {
  const auto offering = Offering();
  return offering && offering->Inject(treatureInfo, num);
}

bool ZhenFaManager::InjectTreatureOneKey() {
  const auto offering = Offering();
  return offering && offering->InjectAll();
}

int ZhenFaManager::GetInjectEquipCount() const { return TreasureOffering::Count(Sect().injectZhenFaTreatureList); }

bool ZhenFaManager::LayoutZhenFa() {
  MenPai& sect = Sect();
  // The placed diagram may have been sold since.
  if (!FindStack(sect.listTreasue, sect.ZhenFaBlueImageID)) sect.ZhenFaBlueImageID = 0;
  const ZhenFaDefine* diagram = CurZhenFaTuDefine();
  if (const char* obstacle = ObstacleTo(diagram, GetInjectEquipCount())) {
    ShowGameToast(obstacle);
    return false;
  }
  sect.ZhenFa = {diagram->ID, kFreshProtections};
  ShowGameToast("布阵成功");
  TakeFromStack(sect.listTreasue, diagram->ID, 1);
  sect.ZhenFaBlueImageID = 0;
  sect.injectZhenFaTreatureList.clear();
  sect.AddStone(-diagram->CostStone, true);
  return true;
}

}  // namespace yx
