/*
 * Lays the sect's protective formation in steps: a diagram is placed, treasures are injected to
 * meet its demands, and `LayoutZhenFa` spends them all together with stones. Between the steps the
 * sect holds only the diagram's id and the injected pieces, and the demands are read from the
 * table again on each call.
 */
#include "game/model/treasure/zhen_fa_manager.h"

#include "game/model/game_toast.h"
#include "game/model/sect/men_pai.h"
#include "game/model/tables.h"
#include "game/model/treasure/injection.h"

namespace yx {
namespace {

// `Protect` takes the counter through 1, 0 and -1 before it drops the formation, which makes two
// uses of two wears each.
constexpr int kFreshProtections = 2;

const ZhenFaDefine* RowOf(int id) { return id == 0 ? nullptr : Tables().GetZhenFaByID(id); }

/// What a diagram asks for; nothing without one.
Injection InjectionFor(const ZhenFaDefine* diagram) {
  // Without a diagram 0 pieces are needed, so the list counts as full and `Inject` and `Fill`
  // refuse with the text that asks for a diagram.
  return {Sect().injectZhenFaTreatureList, diagram ? diagram->UpTreatureRank : RankGoods::One,
          diagram ? diagram->UpTreatureNum : 0, diagram ? "已注满布阵需要的宝物" : "请放入阵法图"};
}

}  // namespace

const ZhenFaDefine* ZhenFaManager::CurZhenFaDefine() const { return RowOf(Sect().ZhenFa.ZhenFaID); }

const ZhenFaDefine* ZhenFaManager::CurZhenFaTuDefine() const { return RowOf(Sect().ZhenFaBlueImageID); }

bool ZhenFaManager::InjectZhenFaToList(const SVec2Ptr& treatureInfo, int num) {
  if (!treatureInfo || treatureInfo->Y < num) {
    ShowGameToast("宝物数据异常");
    return false;
  }
  // Replaces a diagram placed earlier. Treasures already injected stay and count towards the new
  // one.
  Sect().ZhenFaBlueImageID = treatureInfo->X;
  return true;
}

bool ZhenFaManager::InjectTreatureToList(const SVec2Ptr& treatureInfo, int num) {
  return InjectionFor(CurZhenFaTuDefine()).Inject(treatureInfo, num);
}

bool ZhenFaManager::InjectTreatureOneKey() { return InjectionFor(CurZhenFaTuDefine()).Fill(); }

int ZhenFaManager::GetInjectEquipCount() const { return InjectionFor(CurZhenFaTuDefine()).Count(); }

bool ZhenFaManager::LayoutZhenFa() {
  MenPai& sect = Sect();
  // The placed diagram may have been sold since.
  if (!FindStack(sect.listTreasue, sect.ZhenFaBlueImageID)) sect.ZhenFaBlueImageID = 0;
  const ZhenFaDefine* diagram = CurZhenFaTuDefine();
  if (!diagram) {
    ShowGameToast("请先放入阵法图");
    return false;
  }
  if (!InjectionFor(diagram).CheckReady(diagram->CostStone)) return false;
  // Overwrites a formation that is still standing, along with the protections it had left.
  sect.ZhenFa = {diagram->ID, kFreshProtections};
  ShowGameToast("布阵成功");
  TakeFromStack(sect.listTreasue, diagram->ID, 1);
  sect.ZhenFaBlueImageID = 0;
  sect.injectZhenFaTreatureList.clear();
  sect.AddStone(-diagram->CostStone, true);
  return true;
}

}  // namespace yx
