#include <algorithm>

#include "engine/core/format.h"
#include "framework/core/json_mapper.h"
#include "framework/ui/dialogs/common_pop_view.h"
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

namespace {

bool IsSameSect(const WaitingTowerEntry& one, const WaitingTowerEntry& other) {
  return one.id == other.id && JsonMapper::ToJson(one.fixedData) == JsonMapper::ToJson(other.fixedData);
}

}  // namespace

void BabelTowerManager::KeepWonSect() {
  MakeMenPaiSoarData();
  // This one is offered now, before any that the resend queue gave back.
  BabelTowerDataLocal& local = Local();
  WaitingTowerEntry won{menPaiSoarData->id, menPaiSoarData->fixedData};
  if (local.waitingEntry && !IsSameSect(*local.waitingEntry, won)) {
    local.laterEntries.insert(local.laterEntries.begin(), *local.waitingEntry);
  }
  local.waitingEntry = std::move(won);
  LocalSave();
}

void BabelTowerManager::KeepEntry(WaitingTowerEntry entry) {
  BabelTowerDataLocal& local = Local();
  const auto isSame = [&entry](const WaitingTowerEntry& waiting) { return IsSameSect(waiting, entry); };
  if (local.waitingEntry && isSame(*local.waitingEntry)) return;
  if (std::ranges::any_of(local.laterEntries, isSame)) return;
  if (local.waitingEntry) {
    local.laterEntries.push_back(std::move(entry));
  } else {
    local.waitingEntry = std::move(entry);
  }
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
  // The upload may have reached the cloud just before a kill. It is that sect when it stands under its own id, or under
  // the one whose place it took, with its description: another run's sect may well be described alike.
  const WaitingTowerEntry& waiting = *Local().waitingEntry;
  const std::string description = JsonMapper::ToJson(waiting.fixedData);
  const bool isHeld = std::ranges::any_of(curBabelTowerData.menPaiSoarDatas, [&](const TowerSectPtr& sect) {
    return (sect->id == waiting.id || (waiting.replaceID != kReplacesNone && sect->id == waiting.replaceID)) &&
           JsonMapper::ToJson(sect->fixedData) == description;
  });
  if (isHeld) ForgetWaitingEntry();
  return isHeld;
}

void BabelTowerManager::ForgetWaitingEntry() {
  BabelTowerDataLocal& local = Local();
  if (!local.waitingEntry) return;
  local.waitingEntry.reset();
  if (!local.laterEntries.empty()) {
    local.waitingEntry = local.laterEntries.front();
    local.laterEntries.erase(local.laterEntries.begin());
    isWaitingEntryOffered_ = false;
  }
  LocalSave();
}

RetransmissionHelper::Loss BabelTowerManager::TakeBackLostUpload(const std::string& function, const std::string& msg) {
  if (function == "UpLoadEnterRankData") return {.what = "封神榜的登榜消息"};
  std::optional<web::AddOrReplaceMenpaiRequest> sent;
  if (function == "CreateBabelTower") {
    const auto request = JsonMapper::TryToObject<web::CreateBabelTowerRequest>(msg);
    if (request) sent = request->addMenpai;
  } else if (function == "AddOrReplaceMenpai") {
    sent = JsonMapper::TryToObject<web::AddOrReplaceMenpaiRequest>(msg);
  }
  if (!sent) return {};
  // The sect stands in the tower in memory only; what the cloud holds is asked for again before the next placing.
  std::erase_if(curBabelTowerData.menPaiSoarDatas, [&](const TowerSectPtr& sect) {
    return sect->id == sent->id && JsonMapper::ToJson(sect->fixedData) == JsonMapper::ToJson(sent->fixedData);
  });
  isTowerFetched_ = false;
  // A sect sent to take another's place went under that one's id, which the cloud still gives to the other.
  KeepEntry({.id = sent->replaceID == kReplacesNone ? sent->id : StaticHelper::GetServerTime(),
             .fixedData = sent->fixedData});
  isWaitingEntryOffered_ = false;
  const auto offerNow = [] {
    // Placing it leaves the run, so it waits for one that is over, at the title screen.
    BabelTowerManager& manager = Instance();
    if (!Sect().IsMasterDead || !UIManager::GetSingletonView("UIStarView") ||
        UIManager::GetSingletonView<UIEnterSoarView>() || !manager.OffersWaitingEntry()) {
      return;
    }
    UIManager::ShowView<UIEnterSoarView>();
  };
  return {.what = Format("门派「{0}」的入驻", PlainText(sent->fixedData.menpaiName)),
          .after = "此门派仍为掌门留着：开局画面上可再行入驻通天塔，或就此放弃。",
          .then = offerNow};
}

void BabelTowerManager::LeaveRunIfPlaced(const Placement& placement, BabelTowerData before) {
  if (placement.isPlaced) return StaticHelper::EnterRebirth();
  // Leaving the run at once would take the word away with the screen.
  if (placement.isQueued) {
    const char* why =
        placement.isServerFault ? RetransmissionHelper::kServerFaultText : RetransmissionHelper::kWaitingText;
    return ShowPop("数据上传", Format("{0}\n消息一到，门派即入驻通天塔。", why), &StaticHelper::EnterRebirth);
  }
  // The cloud does not hold the sect: the tower in memory is as it was, and the sect stays on offer.
  curBabelTowerData.safeTowerData = std::move(before.safeTowerData);
  curBabelTowerData.menPaiSoarDatas = std::move(before.menPaiSoarDatas);
  UpdateBabelTowerDefine();
  isTowerFetched_ = false;
  if (placement.refusal) {
    return ShowPop("通天塔",
                   Format("通天塔未收下此门派：{0}\n此门派仍为掌门留着，可再行入驻，或就此放弃。", *placement.refusal),
                   [] { UIManager::ShowView<UIEnterSoarView>(); });
  }
  // The resend queue holds another sect already.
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
  BabelTowerData before = curBabelTowerData;
  curBabelTowerData.menPaiSoarDatas.push_back(menPaiSoarData);
  LeaveRunIfPlaced(co_await WhileBusy(AddOrReplaceMenpai(menPaiSoarData)), std::move(before));
}

Task<> BabelTowerManager::UpdateEnterSoarData(int wantChangeMenPaiId) {
  if (!menPaiSoarData) co_return;
  BabelTowerData before = curBabelTowerData;
  menPaiSoarData->replaceID = wantChangeMenPaiId;
  // The sect takes that id: a kill after the upload reached the cloud must find it there.
  if (Local().waitingEntry && Local().waitingEntry->id == menPaiSoarData->id) {
    Local().waitingEntry->replaceID = wantChangeMenPaiId;
    LocalSave();
  }
  UpdateMenPaiDetail(wantChangeMenPaiId, menPaiSoarData);
  LeaveRunIfPlaced(co_await WhileBusy(AddOrReplaceMenpai(menPaiSoarData)), std::move(before));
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
  BabelTowerData before = curBabelTowerData;
  curBabelTowerData.safeTowerData = SafeTowerData{{.name = name, .icon = icon, .lvl = 1}};
  curBabelTowerData.menPaiSoarDatas.push_back(menPaiSoarData);
  UpdateBabelTowerDefine();
  LeaveRunIfPlaced(co_await WhileBusy(CreateBabelTowerServer()), std::move(before));
}

}  // namespace yx
