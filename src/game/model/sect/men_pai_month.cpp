/*
 * Carries out the sect's monthly steps: upkeep and practice, business income, pill making, healing
 * and breakthroughs. Each step walks listFriar and takes its numbers from the tuning values or the
 * member's period row. Business and pill making yield nothing in the month in which tasks are
 * assigned, and practice then runs without task factors. Breakthroughs are the one step here that
 * shortens the list.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/saturate.h"
#include "game/model/helper/debug_log.h"
#include "game/model/helper/weighted_pick.h"
#include "game/model/main_screen.h"
#include "game/model/sect/men_pai.h"
#include "game/model/tables.h"

namespace yx {
namespace {

constexpr int kLastFoundingYear = StaticHelper::AddByMonthYear - 1;

/// In the month in which tasks are assigned, none of them is under way.
bool IsAssignmentMonth() { return Sect().GetCurrMonth() == Tuning().monthAssignTask; }

// The components do not follow their usual order: exploring reads W and pill making reads H. Other
// tasks leave the speed unscaled.
float PracticeFactor(TypeTask task, const Vec4Float& factors) {
  switch (task) {
    case TypeTask::TaskBusiness:
      return factors.X;
    case TypeTask::TaskPractice:
      return factors.Y;
    case TypeTask::TaskExplore:
      return factors.W;
    case TypeTask::TaskMakePill:
      return factors.H;
    default:
      return 1;
  }
}

// The master is excluded. The two row checks matter as well, since AttemptBreak dereferences the
// current period without a test.
bool IsReadyToBreak(const Friar& friar, int limitPeriod) {
  return !friar.isMaster && friar.idPeriod < limitPeriod && friar.xw >= friar.GetLimitUpXW() &&
         friar.GetPeriodDefine() && friar.GetNextPeriodDefine();
}

MenPai::FriarInfoBreak AttemptBreak(Friar& friar) {
  using enum MenPai::StateBreak;
  // Taken before AdvancePeriod so that the old typePeriod can be compared with the new one: the
  // same type is Succ, a different one BigSucc.
  const PeriodDefine& realm = *friar.GetPeriodDefine();
  // The comparison includes the chance itself: 30 succeeds on rolls 0 to 30, and even 0 succeeds
  // on a roll of 0.
  if (Random::Shared().Between(0, 100) <= friar.GetChanceBreak()) {
    friar.AdvancePeriod();
    DebugLine("{0} 突破成功", friar.name);
    return {friar.GetPeriodDefine()->typePeriod == realm.typePeriod ? Succ : BigSucc, friar.name, friar.idPeriod};
  }
  // A separate roll decides whether a failure is fatal. With chanceDead 5, rolls 0 to 5 kill.
  // Death is only reported here; the caller takes the disciple off the list.
  if (Random::Shared().Between(0, 100) > realm.chanceDead) {
    friar.SufferFailedBreak();
    DebugLine("{0} 突破失败", friar.name);
    return {Fail, friar.name, 0, realm.chanceFailAdd};
  }
  DebugLine("{0} 突破死亡", friar.name);
  return {Dead, friar.name};
}

}  // namespace

void MenPai::CheckIsRemovePeriodLimitTips() const {
  IMainScreen* screen = IMainScreen::Current();
  const FriarPtr master = GetMaster();
  if (screen && master && master->idPeriod < GetLimitPeriod()) screen->RemoveTips(kTipPeriodLimit);
}

int MenPai::GetMasterIncreaseXW() const {
  const FriarPtr master = GetMaster();
  // Mirrors AddXWByMonth, where a sect that cannot pay its upkeep gains no practice. Stones equal
  // to the cost are enough in both.
  if (!master || Sect().Year < kLastFoundingYear || stone < GetMonthStoneCost()) return 0;
  return master->GetSpeedPractice();
}

void MenPai::AddXWByMonth(IMainScreen* uiMainView) {
  const int64_t cost = GetMonthStoneCost();
  if (stone < cost) {
    // A shortage uses up the remaining stones, and nobody practises that month.
    AddStone(-stone, true);
    if (uiMainView) uiMainView->AddTips(kTipStoneShortage);
    return;
  }
  AddStone(-cost, true);
  const Vec4Float factors = IsAssignmentMonth() ? Vec4Float{1, 1, 1, 1} : Tuning().paramPractice;
  // The sect's total is summed in the same walk, each disciple once his gain is in: a second walk over a large sect
  // would fetch every disciple from memory again.
  int64_t total = 0;
  for (const FriarPtr& friar : listFriar) {
    // Members who hold a degree gain nothing here, but their xw still enters the total.
    if (friar->GetDegreeOfFriar() == DegreeOfFriar::None) {
      const float gain = PracticeFactor(friar->taskType, factors) * static_cast<float>(friar->GetSpeedPractice());
      // Fractions round up: a speed of 7 at factor 0.5 gives 3.5 and adds 4.
      friar->AddXW(CeilTo<int64_t>(gain), true, true);
    }
    total = SaturatingAdd(total, friar->xw);
  }
  RecordMaxMenPaiXW = std::max(RecordMaxMenPaiXW, total);
}

int64_t MenPai::BusinessIncome() const {
  const int divisor = Tuning().JingShangProDiv;
  if (IsAssignmentMonth() || divisor == 0) return 0;
  int64_t total = 0;
  for (const FriarPtr& friar : listFriar) {
    if (friar->IsWorkingOn(TypeTask::TaskBusiness)) total = SaturatingAdd(total, friar->xw);
  }
  // The workers' summed xw is divided once, at the end: 1000 over a divisor of 300 gives 3.33, so
  // 3 stones. Rounding per worker would drift from this.
  return RoundTo<int64_t>(static_cast<float>(total) / static_cast<float>(divisor));
}

int64_t MenPai::CalcMonthStoneIncome() {
  // Stores the result even when it is 0, so GetMonthStoneIncome returns the paid figure without
  // working it out again.
  monthStoneIncome = BusinessIncome();
  if (monthStoneIncome > 0) {
    DebugLine("经商所得:{0}", monthStoneIncome);
    AddStone(monthStoneIncome, true);
  }
  return monthStoneIncome;
}

int64_t MenPai::GetMonthStoneIncome() {
  // -1 means not yet worked out, while 0 is a valid income. No stones are paid here.
  if (monthStoneIncome == -1) monthStoneIncome = BusinessIncome();
  return monthStoneIncome;
}

void MenPai::MakePill() {
  if (IsAssignmentMonth()) return;
  for (const FriarPtr& friar : listFriar) {
    if (!friar->IsWorkingOn(TypeTask::TaskMakePill)) continue;
    const Vec2 pills = RandomPillID(friar->GetPeriodDefine());
    // A draw that yields nothing leaves the pair at its defaults, which this test filters out
    // along with unknown items.
    if (pills.X <= 0 || pills.Y <= 0 || !Tables().GetTreasureByID(pills.X)) continue;
    DebugLine("弟子：{0} 炼制{1}丹药{2}颗", friar->name, pills.X, pills.Y);
    AddTreasure(pills);
    AddBroadPill(pills);
  }
}

Vec2 MenPai::RandomPillID(const PeriodDefine* periodDefine) const {
  Vec2 pills;
  if (periodDefine) RandomID(periodDefine->MakePill, pills);
  return pills;
}

void MenPai::RandomID(const std::vector<Vec3>& randomList, Vec2& result) {
  // In each entry X is the ID, Y the weight and Z the amount. If nothing is picked, `result` keeps
  // its value, so callers pass in a fresh pair.
  if (const Vec3* entry = PickByWeight(randomList, &Vec3::Y)) result = {entry->X, entry->Z};
}

void MenPai::UpdateFriarHurtStatus() {
  for (const FriarPtr& friar : listFriar) friar->UpdateHurtStatus();
}

void MenPai::ListAllFriarNotMasterBreak() {
  const int limitPeriod = GetLimitPeriod();
  // The dead are closed up in the same walk. In a large sect someone dies nearly every month, so a second sweep of the
  // whole list, with a lookup for each disciple, would be paid nearly every month too. They are let go after the walk,
  // in the order of the list.
  FriarList dead;
  size_t kept = 0;
  for (size_t i = 0; i < listFriar.size(); ++i) {
    FriarPtr& friar = listFriar[i];
    if (IsReadyToBreak(*friar, limitPeriod)) {
      listFriarInfoBreak.push_back(AttemptBreak(*friar));
      if (listFriarInfoBreak.back().state == StateBreak::Dead) {
        // Leaves `kept` behind, so the next survivor fills this slot. If B dies in A, B, C, D,
        // then C moves to place 1, D to place 2, and the list is cut to 3.
        dead.push_back(std::move(friar));
        continue;
      }
    }
    // Until the first death both indexes are equal, and the test avoids moving an element onto
    // itself.
    if (kept != i) listFriar[kept] = std::move(friar);
    ++kept;
  }
  // Cuts off the tail, whose pointers have been moved forward or into `dead`.
  listFriar.resize(kept);
}

}  // namespace yx
