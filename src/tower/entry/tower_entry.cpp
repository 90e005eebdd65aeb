#include <algorithm>

#include "game/model/sect/men_pai.h"
#include "game/model/tables.h"
#include "tower/babel_tower_manager.h"
#include "tower/sects/tower_men_pai_view.h"
#include "tower/tower_widgets.h"

namespace yx {
namespace {

constexpr int kReplacesNone = -1;

web::MenPaiFixedData Describe(MenPai& sect) {
  web::MenPaiFixedData fixed{.menpaiName = sect.NameGuild, .passYear = sect.GetCurrYearAfter20()};
  if (const FriarPtr master = sect.GetMaster()) {
    fixed.headIcon = master->headIcon;
    fixed.mastarName = master->name;
    fixed.listMasterTalent = master->listTalent;
  }
  if (const TalismanDefine* talisman = Tables().GetTalismanByID(sect.talisManID)) fixed.tailsName = talisman->Name;
  // A tower sect fights again and again, so what is spent in one battle does not count.
  sect.RemoveOnetimesTreasure();
  fixed.totalFightValue = sect.CalcMenPaiFightValue(true);
  fixed.recordFriars = sect.CountRecordFriars();
  fixed.friarCount = static_cast<int>(sect.listFriar.size());
  fixed.listTreasure = sect.CountCarryTreatureList();
  for (const Vec2& rank : fixed.listTreasure) fixed.carryTreasureCount += rank.Y;
  return fixed;
}

}  // namespace

void BabelTowerManager::MakeMenPaiSoarData() {
  menPaiSoarData = std::make_shared<MenPaiSoarData>();
  menPaiSoarData->id = Sect().UID;
  menPaiSoarData->replaceID = kReplacesNone;
  menPaiSoarData->fixedData = Describe(Sect());
  menPaiSoarData->totalFight = menPaiSoarData->fixedData.totalFightValue;
}

Task<bool> BabelTowerManager::EnsureTowerFetched() {
  if (isTowerFetched_) co_return true;
  co_await WhileBusy(SelfGetBabelTowerData());
  UpdateBabelTowerDefine();
  Spawn(this, SetPlayerOnline());
  co_return isTowerFetched_;
}

bool BabelTowerManager::CheckMenPaiIsMax() const {
  return std::ssize(curBabelTowerData.menPaiSoarDatas) >= Tuning().BabelMaxMenPaiCount;
}

void BabelTowerManager::AddMenPai() {
  if (CheckMenPaiIsMax()) {
    UIManager::ShowView<UITowerMenPaiView>({.showMenpaiType = ShowMenpaiType::Replace});
  } else {
    Spawn(this, AddEnterSoarData());
  }
}

Task<> BabelTowerManager::AddEnterSoarData() {
  if (!menPaiSoarData) co_return;
  curBabelTowerData.menPaiSoarDatas.push_back(menPaiSoarData);
  co_await WhileBusy(AddOrReplaceMenpai(menPaiSoarData));
  StaticHelper::EnterRebirth();
}

Task<> BabelTowerManager::UpdateEnterSoarData(int wantChangeMenPaiId) {
  if (!menPaiSoarData) co_return;
  menPaiSoarData->replaceID = wantChangeMenPaiId;
  UpdateMenPaiDetail(wantChangeMenPaiId, menPaiSoarData);
  co_await WhileBusy(AddOrReplaceMenpai(menPaiSoarData));
  StaticHelper::EnterRebirth();
}

void BabelTowerManager::UpdateMenPaiDetail(int wantChangeMenPaiId, const TowerSectPtr& sect) {
  const TowerSectPtr replaced = GetMenPaiSoarDataByID(wantChangeMenPaiId);
  if (!replaced || !CheckMenPaiIsMax()) return;
  std::erase(curBabelTowerData.menPaiSoarDatas, replaced);
  if (attackMenPaiSoarData == replaced) attackMenPaiSoarData = nullptr;
  if (soarBattleSelectMenpai == replaced) soarBattleSelectMenpai = nullptr;
  sect->id = wantChangeMenPaiId;
  curBabelTowerData.menPaiSoarDatas.push_back(sect);
}

Task<> BabelTowerManager::CreateTower(std::string name, std::string icon) {
  if (curBabelTowerData.safeTowerData || !menPaiSoarData) co_return;
  curBabelTowerData.safeTowerData = SafeTowerData{{.name = name, .icon = icon, .lvl = 1}};
  curBabelTowerData.menPaiSoarDatas.push_back(menPaiSoarData);
  UpdateBabelTowerDefine();
  co_await WhileBusy(CreateBabelTowerServer());
  StaticHelper::EnterRebirth();
}

}  // namespace yx
