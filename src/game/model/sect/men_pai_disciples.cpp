/*
 * Sets up a new sect and keeps its member list, listFriar, from which totals and tallies are
 * worked out on demand. GenerateMapID has to run before CreateMaster, because the latter ends in
 * InitMenPai, which reads curSelectMapID to add the map's own sect. Disciples then join through
 * AddMenpaiFriars and leave through the Remove methods, which match by pointer and keep the order
 * of those who stay.
 */
#include <algorithm>
#include <ranges>
#include <unordered_set>

#include "engine/core/random.h"
#include "engine/core/saturate.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/sect/men_pai.h"
#include "game/model/sect/spirit_roots.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"
#include "game/model/tower/tower_records.h"
#include "game/model/treasure/talisman_manager.h"
#include "game/model/treasure/zhen_fa_manager.h"

namespace yx {
namespace {

constexpr int kEasyDifficulty = 1;
constexpr int kEasyMap = 1;

}  // namespace

void MenPai::GenerateMapID() {
  // The easy map is set first and doubles as the fallback: it stays on easy difficulty, and also
  // when the table holds no other map.
  curSelectMapID = kEasyMap;
  if (UserDataManager::Instance().gameSettingUserData->SelectDifficulty == kEasyDifficulty) return;
  std::vector<int> others;
  for (const XianMenMapDefine& map : Tables().XianMenMap) {
    if (map.ID != kEasyMap) others.push_back(map.ID);
  }
  if (!others.empty()) curSelectMapID = others[Random::Shared().Index(others.size())];
}

void MenPai::CreateMaster(const std::string& nameExceptFirst, int idCleverRoot) {
  const FriarPtr master = Friar::Spawn();
  master->ageInit = 0;
  // The portrait is looked up by idPeriod, so the period is entered before the icon is chosen.
  master->EnterPeriod(Tuning().InitPeriod);
  master->headIcon = StaticHelper::GetMasterFriarHeadName(master->idPeriod);
  master->xw = 0;
  master->idCleverRoot = idCleverRoot;
  master->speedPractice = PracticeSpeedOfRoot(idCleverRoot);
  master->isMaster = true;
  master->name = FirstName + nameExceptFirst;
  master->id = Sect().currId++;
  master->year = 0;
  master->layer = 1;
  // The master is already in the list when InitMenPai recalculates the head count and the limit.
  listFriar.push_back(master);
  InitMenPai();
}

void MenPai::InitMenPai() {
  const Config& tables = Tables();
  countPeopleAdd = 0;
  RecordMaxMenPaiXW = 0;
  iMasterBreakSelect = 0;
  // GetChest multiplies by this value plus one, so the first chest of a new sect pays a factor of
  // 2.
  iChestGetTime = 1;
  IsHaveGuaJiADNum = 0;
  _iWatchChestADTimes = _iRecastTalisTimes = 0;
  // A zero stamp beside a zero counter tells WriteDaily that the counter has not been used yet.
  timeStamp = recastTimeStamp = 0;
  incMenpaiWuliPercentTalent = -1;
  talisManID = tables.Talisman.empty() ? 0 : tables.Talisman.front().ID;
  TalismanManager::Instance().Init();
  ZhenFaManager::Instance().Init();
  if (const XianMenMapDefine* map = tables.GetXianMenMapByID(curSelectMapID)) AddXianMen(map->SelfXianMenID, 0);
  CalcPeopleCount();
  CalcFriarLimit();
  listRobInfo.clear();
  listSpy.clear();
  UpdateCleverRoot();
}

// Each pair holds a period ID and a head count, so {3, 5} adds five disciples of period 3. Unknown
// periods are skipped, and a count of zero or less adds nobody. One list of names serves the whole
// batch.
void MenPai::AddMenpaiFriars(const std::vector<Vec2>& listAddFrair, int currYear) {
  if (listAddFrair.empty()) return;
  std::vector<int> names = StaticHelper::GetMenPaiNotRepeateName();
  for (const auto [realmId, count] : listAddFrair) {
    const PeriodDefine* realm = Tables().GetPeriodByID(realmId);
    if (!realm) continue;
    for (int i = 0; i < count; ++i) {
      listFriar.push_back(StaticHelper::RollFriar(realmId, currYear, names));
      // Newcomers start at the lower bound of their period's xw range.
      listFriar.back()->xw = realm->rangeXW.X;
    }
  }
  UpdateRecordMaxMenPaiXW();
}

void MenPai::CreateMenpaiInitRes() { AddTreasure(Tuning().listSelfMenPaiFriarRes); }

void MenPai::RemoveMenpaiFriars(int countRemoveFrair) {
  // This is a copy, so the shuffle below leaves the shared buffer behind GetAllFriarNotHaveMaster
  // alone. The master is not in it and cannot be drawn.
  FriarList leavers = GetAllFriarNotHaveMaster();
  const size_t count = std::min<size_t>(std::max(countRemoveFrair, 0), leavers.size());
  // Shuffles only the first `count` places, so nobody is drawn twice: taking 3 out of 10 draws
  // from 10, then 9, then 8 candidates.
  for (size_t i = 0; i < count; ++i) std::swap(leavers[i], leavers[i + Random::Shared().Index(leavers.size() - i)]);
  leavers.resize(count);
  RemoveFriars(leavers);
}

// The pointer is taken by value because a reference to an element of listFriar would change under
// the erase as later elements move up.
void MenPai::RemoveFriar(FriarPtr friar) { std::erase(listFriar, friar); }

void MenPai::RemoveFriars(const FriarList& leavers) {
  if (leavers.empty()) return;
  // The set makes one pass over the members enough, however many leave.
  const std::unordered_set<FriarPtr> leaving(leavers.begin(), leavers.end());
  std::erase_if(listFriar, [&](const FriarPtr& friar) { return leaving.contains(friar); });
}

// Prunes a list held by the caller down to current members, so it belongs after a removal.
void MenPai::DropLeavers(FriarList& kept) const {
  const std::unordered_set<FriarPtr> members(listFriar.begin(), listFriar.end());
  std::erase_if(kept, [&](const FriarPtr& friar) { return !members.contains(friar); });
}

// Returns null when no member is marked as master; callers have to check.
FriarPtr MenPai::GetMaster() const {
  const auto master = std::ranges::find(listFriar, true, &Friar::isMaster);
  return master == listFriar.end() ? nullptr : *master;
}

// Refills one member buffer and returns a reference to it, so the next call overwrites the earlier
// result. Copy it to keep it.
const FriarList& MenPai::GetAllFriarNotHaveMaster() {
  listAllFriarNotMaster.clear();
  for (const FriarPtr& friar : listFriar) {
    if (!friar->isMaster) listAllFriarNotMaster.push_back(friar);
  }
  return listAllFriarNotMaster;
}

FriarList MenPai::GetTaskFriars(TypeTask taskType) const {
  FriarList workers;
  for (const FriarPtr& friar : listFriar) {
    if (friar->IsWorkingOn(taskType)) workers.push_back(friar);
  }
  return workers;
}

void MenPai::UpdateListFriarPeriodDefine() {
  for (const FriarPtr& friar : listFriar) friar->UpdatePeriodDefine();
}

int64_t MenPai::CalcMenPaiXW() const {
  int64_t total = 0;
  for (const FriarPtr& friar : listFriar) total = SaturatingAdd(total, friar->xw);
  return total;
}

// A high-water mark: departures never lower it, and InitMenPai sets it back to zero.
void MenPai::UpdateRecordMaxMenPaiXW() { RecordMaxMenPaiXW = std::max(RecordMaxMenPaiXW, CalcMenPaiXW()); }

int64_t MenPai::CalcMenPaiFightValue(bool isIgnoreHurtStatus) const {
  int64_t total = 0;
  for (const FriarPtr& friar : listFriar) total = SaturatingAdd(total, friar->GetFightValue(isIgnoreHurtStatus));
  return total;
}

std::vector<web::RecordFriar> MenPai::CountRecordFriars() const {
  // The descending order of the map puts the highest period first in the records. Members without
  // a period row are not counted.
  std::map<TypePeriod, int, std::greater<>> counts;
  for (const FriarPtr& friar : listFriar) {
    if (const PeriodDefine* realm = friar->GetPeriodDefine()) ++counts[realm->typePeriod];
  }
  std::vector<web::RecordFriar> records;
  for (const auto [realm, count] : counts) records.push_back({realm, count});
  return records;
}

std::vector<Vec2> MenPai::CountCarryTreatureList() const {
  std::map<RankGoods, int> counts;
  for (const FriarPtr& friar : listFriar) {
    for (const SVec2Ptr& carried : friar->listTreasure) {
      // Adds up amounts, not stacks: 3 of one item and 4 of another of the same rank count as 7.
      // Items without a table row are left out.
      if (const TreasureDefine* row = Tables().GetTreasureByID(carried->X)) counts[row->rank] += carried->Y;
    }
  }
  std::vector<Vec2> pairs;
  for (const auto [rank, count] : counts) pairs.push_back({static_cast<int>(rank), count});
  return pairs;
}

void MenPai::UpdateCleverRoot() {
  // The bounds follow idAwakening as it is at this moment, so a change to it shows only after
  // another call.
  rootAwakeningPerValues = RootBoundsOf(UserDataManager::Instance().awakeningData->idAwakening);
  awakeningCleverDict = RootsByClass();
}

}  // namespace yx
