/*
 * Builds the opponents of a run from the config tables. Each explore or sect row becomes a
 * `MenPai` through `RivalOf`, which has `MakeMenPai` roll the disciples and add up their strength.
 * A row named `kBeastName` also yields stronger copies, which `beastLevels_` owns while the show
 * lists and the id index point to them.
 */
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/core/saturate.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"

namespace yx {
namespace {

// A level must stay one decimal digit, since `BeastAtLevel` appends it to the id: beast 12 at
// level 3 gets 123, but level 11 would give 131, the same as beast 13 at level 1.
constexpr int kBeastLevels = 9;

/// The rival of a map row or an expedition row.
template <class Row>
MenPaiPtr RivalOf(const Row& row) {
  MenPaiPtr rival = UserDataManager::MakeMenPai(row.ListXiuShi);
  rival->idMenPai = row.ID;
  return rival;
}

XianMenDefine BeastAtLevel(XianMenDefine beast, int level) {
  beast.Index = beast.Index * 10 + level;
  beast.ID = beast.ID * 10 + level;
  for (Vec2& pack : beast.ListXiuShi) pack.Y += Tuning().MonsterGrowthNum * level;
  for (Vec3& drop : beast.AttackGet) drop.Y += Tuning().MonsterGrowthGainNum * level;
  return beast;
}

}  // namespace

MenPaiPtr UserDataManager::MakeMenPai(const std::vector<Vec2>& pairs) {
  auto rival = std::make_shared<MenPai>();
  for (const auto [realmId, count] : pairs) {
    const PeriodDefine* realm = Tables().GetPeriodByID(realmId);
    if (!realm) {
      StaticHelper::DebugGreen(Format("error:{0}", realmId), StaticHelper::enumLogType::Error);
      continue;
    }
    for (int i = 0; i < count; ++i) {
      Friar& friar = *rival->listFriar.emplace_back(std::make_shared<Friar>());
      friar.idPeriod = realmId;
      friar.UpdatePeriodDefine();
      friar.xw = Random::Shared().Between(realm->rangeXW.X, realm->rangeXW.Y);
      // `GetEmenyFightValue` reads both the realm row and `xw`, so this sum has to come after both
      // are set.
      rival->totalfightValue = SaturatingAdd(rival->totalfightValue, friar.GetEmenyFightValue());
    }
  }
  return rival;
}

void UserDataManager::CreateListMeiPaiExplore() {
  listMeiPaiExplore.clear();
  for (const ExploreDefine& row : Tables().Explore) listMeiPaiExplore.push_back(RivalOf(row));
}

void UserDataManager::CreateListMeiPaiMap() {
  listMeiPaiMap.clear();
  listMonsterShow.clear();
  listXianMenShow.clear();
  for (const XianMenDefine* row : StaticHelper::XianMenDefines) {
    listMeiPaiMap.push_back(RivalOf(*row));
    if (row->Name == kBeastName) {
      AddBeastLevels(*row);
    } else if (row->IsShowMap) {
      listXianMenShow.push_back(row);
    }
  }
}

void UserDataManager::AddBeastLevels(const XianMenDefine& beast) {
  listMonsterShow.push_back(&beast);
  for (int level = 1; level <= kBeastLevels; ++level) {
    // Pointers to this element are kept below, so it must neither move nor be destroyed while
    // those lists and the index are in use.
    const XianMenDefine& row = beastLevels_.emplace_back(BeastAtLevel(beast, level));
    listMeiPaiMap.push_back(RivalOf(row));
    listMonsterShow.push_back(&row);
    StaticHelper::_XianMenByID.emplace(row.ID, &row);
  }
}

}  // namespace yx
