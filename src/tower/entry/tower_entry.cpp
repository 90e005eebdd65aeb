#include <algorithm>

#include "framework/core/json_mapper.h"
#include "game/model/game_toast.h"
#include "game/model/sect/men_pai.h"
#include "game/model/tables.h"
#include "tower/babel_tower_manager.h"
#include "tower/entry/enter_soar_view.h"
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

void BabelTowerManager::KeepWonSect() {
  MakeMenPaiSoarData();
  Local().waitingEntry = WaitingTowerEntry{menPaiSoarData->id, menPaiSoarData->fixedData};
  LocalSave();
}

bool BabelTowerManager::TakeWaitingEntry() {
  const std::optional<WaitingTowerEntry>& waiting = Local().waitingEntry;
  if (!waiting) return false;
  menPaiSoarData = std::make_shared<MenPaiSoarData>();
  menPaiSoarData->id = waiting->id;
  menPaiSoarData->replaceID = kReplacesNone;
  menPaiSoarData->fixedData = waiting->fixedData;
  menPaiSoarData->totalFight = waiting->fixedData.totalFightValue;
  return true;
}

bool BabelTowerManager::OffersWaitingEntry() {
  if (std::exchange(isWaitingEntryOffered_, true) || !Local().waitingEntry) return false;
  return !(isTowerFetched_ && ForgetEntryTheTowerHolds());
}

bool BabelTowerManager::ForgetEntryTheTowerHolds() {
  if (!Local().waitingEntry) return false;
  // The upload may have reached the cloud just before a kill. A sect's description is its own: no other run has the
  // same name, master, years and force.
  const std::string waiting = JsonMapper::ToJson(Local().waitingEntry->fixedData);
  const bool isHeld = std::ranges::any_of(curBabelTowerData.menPaiSoarDatas, [&waiting](const TowerSectPtr& sect) {
    return JsonMapper::ToJson(sect->fixedData) == waiting;
  });
  if (isHeld) ForgetWaitingEntry();
  return isHeld;
}

void BabelTowerManager::ForgetWaitingEntry() {
  if (!Local().waitingEntry) return;
  Local().waitingEntry.reset();
  LocalSave();
}

void BabelTowerManager::LeaveRunIfPlaced(bool isPlaced) {
  if (isPlaced) return StaticHelper::EnterRebirth();
  // The resend queue holds another sect already. The tower in memory now differs from the cloud's.
  isTowerFetched_ = false;
  ShowGameToast(kPoorNetwork);
  UIManager::ShowView<UIEnterSoarView>();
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
  LeaveRunIfPlaced(co_await WhileBusy(AddOrReplaceMenpai(menPaiSoarData)));
}

Task<> BabelTowerManager::UpdateEnterSoarData(int wantChangeMenPaiId) {
  if (!menPaiSoarData) co_return;
  menPaiSoarData->replaceID = wantChangeMenPaiId;
  UpdateMenPaiDetail(wantChangeMenPaiId, menPaiSoarData);
  LeaveRunIfPlaced(co_await WhileBusy(AddOrReplaceMenpai(menPaiSoarData)));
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
  const bool isPlaced = co_await WhileBusy(CreateBabelTowerServer());
  if (!isPlaced) curBabelTowerData.safeTowerData.reset();
  LeaveRunIfPlaced(isPlaced);
}

}  // namespace yx
