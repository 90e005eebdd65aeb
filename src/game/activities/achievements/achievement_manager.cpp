/*
 * Turns changes of the lasting counters into reached goals, and reached goals into rewards. A
 * change is stored first, then `CheckIsGetNew` marks the rows it satisfies and opens a notice, and
 * the caller's callback waits in `owedCallbacks_` until that notice closes. Rewards take a
 * separate path: `MakeUnGetRewardID` writes the due IDs into the player's record,
 * `GenerateAchievementPlot` turns them into queued plots, and `GetAchievePlot` hands these out one
 * by one. An ID stays due until `updateGetAchieve` strikes it off.
 */
#include "game/activities/achievements/achievement_manager.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/saturate.h"
#include "framework/ui/ui_manager.h"
#include "game/activities/achievements/achieve_tips_view.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"

namespace yx {
namespace {

constexpr std::string_view kNameColor = MenPai::colorZi;
constexpr std::string_view kAmountColor = MenPai::colorNum;

/// The table itself, since a row's `isGet` is set in memory.
std::vector<AchievementDefine>& Rows() { return StaticHelper::configExcel->Achievement; }

std::string NamedAmount(std::string_view name, int amount) {
  return Format("<color={0}>{1}</color><color={2}>x{3}</color>", kNameColor, name, kAmountColor, amount);
}

// Names only what the row grants. A treasure needs both a known ID in `X` and an amount other than
// 0 in `Y`; a disciple group whose realm is unknown is left out of the text, though `RewardPlot`
// still copies it.
std::string RewardText(const AchievementDefine& row) {
  std::string text = Format("成就<color={0}>{1}</color>奖励，", kNameColor, row.Name);
  if (row.addStone > 0) text += "获得" + NamedAmount("灵石", row.addStone);
  if (const TreasureDefine* item = Tables().GetTreasureByID(row.addTreasure.X); item && row.addTreasure.Y != 0) {
    text += "获得" + NamedAmount(item->Name, row.addTreasure.Y) + "，";
  }
  if (!row.AddFrair.empty()) text += "获得";
  for (const Vec2& group : row.AddFrair) {
    const PeriodDefine* realm = Tables().GetPeriodByID(group.X);
    if (realm) text += NamedAmount(realm->Name + "弟子", group.Y) + "，";
  }
  if (row.addXW > 0) {
    text += Format("掌门增加<color={0}>修为</color>: <color={1}>{2}</color>", kNameColor, kAmountColor, row.addXW);
  }
  if (row.addFuliProbability > 0) {
    text += Format("拍卖行出现福利物品的<color={0}>几率</color>增加: <color={1}>{2}</color> %", kNameColor,
                   kAmountColor, row.addFuliProbability);
  }
  return StaticHelper::DeleteComma(std::move(text));
}

// `addFuliProbability` appears in the text but is not copied to the plot;
// `GenerateAchievementPlot` applies it directly.
PlotDefine RewardPlot(const AchievementDefine& row) {
  PlotDefine plot;
  plot.content = {RewardText(row)};
  plot.AddFrair = row.AddFrair;
  plot.addStone = row.addStone;
  plot.addTreasure = row.addTreasure;
  plot.addXW = row.addXW;
  return plot;
}

}  // namespace

AchievementManager::AchievementManager() {
  allAchieveLogicDict[AchieveConType::Rebirth] = std::make_unique<RebirthTimesAchievement>();
  allAchieveLogicDict[AchieveConType::WinTimes] = std::make_unique<WinTimesAchievement>();
  allAchieveLogicDict[AchieveConType::RecruitDisciples] = std::make_unique<RecruitDisciplesAchievement>();
  allAchieveLogicDict[AchieveConType::Period] = std::make_unique<PeriodAchievement>();
  allAchieveLogicDict[AchieveConType::PassGameAge] = std::make_unique<PassGameAgeAchievement>();
  allAchieveLogicDict[AchieveConType::FengshenTimes] = std::make_unique<FengshenTimesAchievement>();
  allAchieveLogicDict[AchieveConType::TowerUpTimes] = std::make_unique<TowerUpTimesAchievement>();
}

// Rebuilds the list from scratch, so a repeated call adds no duplicates. Rows found here come in
// table order; those reached later are appended by `CheckIsGetNew`. The list points into the
// table, so the table's vector must not reallocate while the list is in use.
void AchievementManager::Initilize() {
  getAchievementList.clear();
  for (AchievementDefine& row : Rows()) {
    // A flag that is already set stays set, whatever the counters say.
    row.isGet = row.isGet || CheckConditions(row);
    if (row.isGet) getAchievementList.push_back(&row);
  }
}

const AchievementBase* AchievementManager::GetAchieveLogic(const AchievementDefine& row) const {
  const auto found = allAchieveLogicDict.find(row.AchieveConType);
  return found == allAchieveLogicDict.end() ? nullptr : found->second.get();
}

bool AchievementManager::CheckConditions(const AchievementDefine& row) const {
  const AchievementBase* logic = GetAchieveLogic(row);
  return logic && logic->Check(row.checkValue);
}

int AchievementManager::GetCollectNum(const AchievementDefine& row) const {
  const AchievementBase* logic = GetAchieveLogic(row);
  return logic ? logic->GetCollectNum() : 0;
}

// Whether the row's threshold beats `curBetterValue` depends on the kind: for win times 10 beats
// 5, for the year of a win 60 beats 100.
bool AchievementManager::CheckIsBetter(const AchievementDefine& row, int curBetterValue) const {
  const AchievementBase* logic = GetAchieveLogic(row);
  return logic && logic->IsBetter(row.checkValue, curBetterValue);
}

AchievementList AchievementManager::GetNotHaveAchievementList() const {
  AchievementList rows;
  for (const AchievementDefine& row : Rows()) {
    if (!row.isGet) rows.push_back(&row);
  }
  return rows;
}

void AchievementManager::AddRebirtTimes(int addNum, Action<> callback) {
  Count(AchievementCounters().rebirthTimes, addNum, AchieveConType::Rebirth, std::move(callback));
  // `Count` has already updated the counter and `newAchievementID`, so the save includes both.
  SaveData();
}

void AchievementManager::AddWinTimes(int addNum, Action<> callback) {
  Count(AchievementCounters().winTimes, addNum, AchieveConType::WinTimes, std::move(callback));
}

void AchievementManager::AddRecruitDisciplesNum(int addNum) {
  Count(AchievementCounters().recruitDisciplesNum, addNum, AchieveConType::RecruitDisciples, {});
}

void AchievementManager::UpdateMasterPeriod(int periodID) {
  // The record only rises: an equal or lower ID changes nothing and starts no check.
  if (periodID <= AchievementCounters().topPeriodID) return;
  AchievementCounters().topPeriodID = periodID;
  CheckIsGetNew(AchieveConType::Period, {});
}

void AchievementManager::UpdatePassGameAge(int year, Action<> callback) {
  int& earliestWin = AchievementCounters().minPassGameAge;
  // 0 stands for no win yet. With 80 on record, a win in year 90 just runs the callback, while one
  // in year 70 replaces the record and is checked against the goals.
  if (earliestWin != 0 && year >= earliestWin) return callback();
  earliestWin = year;
  CheckIsGetNew(AchieveConType::PassGameAge, std::move(callback));
}

void AchievementManager::AddFengShenTimes(int addNum, Action<> callback) {
  Count(AchievementCounters().fengShenTimes, addNum, AchieveConType::FengshenTimes, std::move(callback));
  SaveData();
}

void AchievementManager::AddTowerUpTimes(int addNum, Action<> callback) {
  Count(AchievementCounters().towerUpTimes, addNum, AchieveConType::TowerUpTimes, std::move(callback));
  SaveData();
}

void AchievementManager::SaveData() { UserDataManager::Instance().UpdatePersistAchievementData(); }

void AchievementManager::Count(int& counter, int addNum, AchieveConType kind, Action<> callback) {
  // Must come before the check, because the checkers read the counter from the player's record and
  // not from an argument.
  counter = SaturatingAdd32(counter, addNum);
  CheckIsGetNew(kind, std::move(callback));
}

// One step may pass several goals: with rows for 1, 5 and 10 in that order, a counter going from 0
// to 6 marks the first two, but only the row for 5 is announced.
void AchievementManager::CheckIsGetNew(AchieveConType kind, Action<> callback) {
  const AchievementDefine* newest = nullptr;
  for (AchievementDefine& row : Rows()) {
    if (row.AchieveConType != kind || row.isGet || !CheckConditions(row)) continue;
    row.isGet = true;
    getAchievementList.push_back(&row);
    newest = &row;
  }
  if (!newest) return callback();
  AchievementCounters().newAchievementID = newest->ID;
  // Queued before the old notice is cancelled and the new one spawned. Cancelling stops the
  // earlier task before it can run its callbacks, so they stay in this list and the new notice
  // settles them too.
  owedCallbacks_.push_back(std::move(callback));
  notice_.Cancel();
  Spawn(&notice_, ShowNotice(newest));
}

Task<> AchievementManager::ShowNotice(const AchievementDefine* row) {
  // `RunOwedCallbacks` is passed to the tip for a close by the player and is called again below
  // for any other close; whichever comes second finds the list already emptied.
  const Ref<UIAchieveTipsView> notice = co_await UIManager::OpenView<UIAchieveTipsView>(
      {._arrayList = {row, {this, &AchievementManager::RunOwedCallbacks}}, .isNew = true});
  // A callback carries a rebirth or a victory, so it is owed even when something other than the player closes this.
  co_await WaitUntil([notice] { return !notice || !notice->IsOpen(); });
  RunOwedCallbacks();
}

void AchievementManager::RunOwedCallbacks() {
  // The member is emptied before the first callback runs, so one that reaches another goal queues
  // into a fresh list instead of changing the one being looped over.
  for (const Action<>& callback : std::exchange(owedCallbacks_, {})) callback();
}

// Keeps one row for each kind, the one with the best threshold; with the goals for 1, 5 and 10
// wins reached, only the 10 becomes due. On a tie the earlier row stays. IDs still due from before
// are dropped, since the list is rebuilt.
void AchievementManager::MakeUnGetRewardID() {
  AchievementList best;
  for (const AchievementDefine* row : getAchievementList) {
    const auto rival = std::ranges::find(best, row->AchieveConType, &AchievementDefine::AchieveConType);
    if (rival == best.end()) {
      best.push_back(row);
    } else if (CheckIsBetter(*row, (*rival)->checkValue)) {
      *rival = row;
    }
  }
  std::vector<int>& due = AchievementCounters().unGetRewardIDList;
  due.clear();
  for (const AchievementDefine* row : best) due.push_back(row->ID);
}

void AchievementManager::GenerateAchievementPlot() {
  // Without this, a second call would queue the same rewards twice, as their IDs remain due until
  // delivered.
  plotDefines.clear();
  for (const int id : AchievementCounters().unGetRewardIDList) {
    const AchievementDefine* row = Tables().GetAchievementByID(id);
    if (!row) continue;  // A save may be older than the table.
    // Assigned, not added, so calling this again does not raise the chance further; if several due
    // rows set it, the last one counts.
    if (row->addFuliProbability > 0)
      UserDataManager::Instance().auctionData->fuLiAddProbability = row->addFuliProbability;
    plotDefines.push_back({id, RewardPlot(*row)});
  }
}

// Taking a plot leaves its ID due, so a reward that is interrupted before `updateGetAchieve` is
// queued again by the next `GenerateAchievementPlot`.
std::optional<AchievePlot> AchievementManager::GetAchievePlot() {
  if (plotDefines.empty()) return std::nullopt;
  AchievePlot next = std::move(plotDefines.front());
  plotDefines.pop_front();
  return next;
}

void AchievementManager::updateGetAchieve(int id) { std::erase(AchievementCounters().unGetRewardIDList, id); }

}  // namespace yx
