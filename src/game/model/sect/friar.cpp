/*
 * Carries the rules of one disciple: realm, cultivation, injury, strength, age and equipment. Much
 * of it reads the cached realm row, which `UpdatePeriodDefine` looks up from `idPeriod`, so a
 * changed id needs that call before anything else. Without a row, the cultivation cap and the
 * fight value are 0 and breakthroughs do nothing. Pills and equipment change stored fields through
 * `UseItem`, while the fight value is worked out afresh on each call from those fields, the tables
 * and the player's sect.
 */
#include "game/model/sect/friar.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/core/format.h"
#include "engine/core/saturate.h"
#include "framework/core/object_pool_manager.h"
#include "game/model/main_screen.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"
#include "game/model/treasure/talisman_manager.h"

namespace yx {
namespace {

constexpr int kCertain = 100;

// Searches from the end of the table, so the first hit is the highest step of that major realm.
// This relies on the rows being stored in ascending order.
const PeriodDefine* LastStepOf(TypePeriod realm) {
  for (const PeriodDefine& row : Tables().Period | std::views::reverse) {
    if (row.typePeriod == realm) return &row;
  }
  return nullptr;
}

/// The two sums that make a fight value.
struct Strength {
  // Both sums are gathered first and multiplied once in `In`, so percentages add up instead of
  // compounding, and the order of the `Add` calls hardly matters.
  int64_t base = 0;
  int64_t percent = 0;

  /// Adds the bonuses of an item or talent row, if there is one.
  template <class Row>
  void Add(const Row* row, int64_t count = 1) {
    if (!row) return;
    base = SaturatingAdd(base, SaturatingMultiply(row->increaseWuLiBase, count));
    percent = SaturatingAdd(percent, row->increaseWuLiPercent * count);
  }

  int64_t In(const PeriodDefine* realm) const {
    if (!realm) return 0;
    // With base 200, percent 50 and a factor of 2, this gives 1.5 * 200 * 2 = 600.
    const float value = (static_cast<float>(percent) / 100 + 1) * static_cast<float>(base) * realm->fightFactor;
    return RoundTo<int64_t>(value);
  }
};

/// `value` after `count` helpings of `each`.
int Raised(int value, int count, int each) { return Saturate<int>(value + int64_t{count} * each); }

}  // namespace

FriarPtr Friar::Spawn() {
  const Ref<ObjectPoolManager> pool = &ObjectPoolManager::Instance();
  const FriarPtr pooled = pool->Spawn<Friar>([] { return std::make_shared<Friar>(); });
  // The pointer handed out has its own count, apart from the pool's. Its deleter holds `pooled`,
  // which keeps the object alive, and recycles it when the last outside holder lets go. Copying
  // `pooled` to callers instead would bypass that return.
  FriarPtr friar(pooled.get(), [pool, pooled](Friar*) {
    if (pool) pool->Recycle(pooled);
  });
  // `Initilize` leaves these two lists alone, so a reused object would otherwise bring its old
  // talents and equipment along.
  friar->listTalent.clear();
  friar->listTreasure.clear();
  friar->Initilize();
  return friar;
}

void Friar::Initilize() {
  extraAgeLimit = 0;
  danyaoChanceBreak = 0;
  taskType = TypeTask::Idle;
  hurtStatusLastTime = 0;
  isSelected = false;
}

void Friar::UpdatePeriodDefine() { periodDefine = Tables().GetPeriodByID(idPeriod); }

void Friar::EnterPeriod(int periodId) {
  idPeriod = periodId;
  UpdatePeriodDefine();
  // Overwrites `chanceBreak`, so whatever failures or pills had added to it is gone after a move.
  ageLimit = periodDefine ? periodDefine->Life : 0;
  chanceBreak = periodDefine ? periodDefine->chanceBreakSucc : 0;
}

int64_t Friar::GetLimitUpXW() const { return periodDefine ? periodDefine->rangeXW.Y : 0; }

void Friar::AddXW(int64_t addXW, bool isShowFloat, bool isLimit) {
  // The test looks at the value before the gain: with a cap of 100, a gain of 20 at 95 leads to
  // 115, and the next one is refused. Losses skip the test and stop at 0.
  if (addXW > 0 && isLimit && xw >= GetLimitUpXW()) return;
  xw = std::max<int64_t>(SaturatingAdd(xw, addXW), 0);
  if (isMaster && isShowFloat) IMainScreen::ShowFloat("修为", addXW);
}

int Friar::GetSpeedPractice() const {
  if (!isMaster) return speedPractice;
  const TreasureDefine* talisman = TalismanManager::Instance().GetCurTreasureDefine();
  // The talisman's bonus is added before the multiplier, so it is multiplied too. Both apply to
  // the master alone.
  const int64_t speed = int64_t{speedPractice} + (talisman ? talisman->addSpeedPractice : 0);
  return CeilTo(StaticHelper::fADMasterSpeedPracticeUP * static_cast<float>(speed));
}

int Friar::GetChanceBreak() const {
  // Compares addresses, not ids, so `GetPeriodByID` has to return rows of `Tables().Period` itself
  // and not copies.
  const bool pillsCount =
      danyaoChanceBreak != 0 && periodDefine && LastStepOf(periodDefine->typePeriod) == periodDefine;
  return std::min(SaturatingAdd32(chanceBreak, pillsCount ? danyaoChanceBreak : 0), kCertain);
}

void Friar::AddChanceBreak(int add) { chanceBreak = std::min(SaturatingAdd32(chanceBreak, add), kCertain); }

const PeriodDefine* Friar::GetNextPeriodDefine() const {
  const std::vector<PeriodDefine>& rows = Tables().Period;
  // The successor is the next row in the table, whatever its id. An unknown `idPeriod` finds the
  // end, and stepping on from there stays at the end, so it gives null just as the last realm
  // does.
  const auto next = std::ranges::next(std::ranges::find(rows, idPeriod, &PeriodDefine::ID), 1, rows.end());
  return next == rows.end() ? nullptr : &*next;
}

void Friar::AdvancePeriod() {
  // Kept because `EnterPeriod` replaces `periodDefine`, while the comparison and the reward below
  // belong to the realm being left.
  const PeriodDefine* old = periodDefine;
  const PeriodDefine* next = GetNextPeriodDefine();
  if (!old || !next) return;
  EnterPeriod(next->ID);
  // Realm pills last through the small steps of a major realm and are used up on entering the next
  // one.
  if (old->typePeriod < next->typePeriod) danyaoChanceBreak = 0;
  AddXW(old->plusXW, true, false);
}

void Friar::SufferFailedBreak() {
  if (!periodDefine) return;
  // May go past 100 here; `GetChanceBreak` caps it when it is read.
  chanceBreak = SaturatingAdd32(chanceBreak, periodDefine->chanceFailAdd);
  AddXW(-int64_t{periodDefine->minusXW}, true, false);
}

DegreeOfFriar Friar::GetDegreeOfFriar() const {
  if (hurtStatusLastTime <= 0) return DegreeOfFriar::None;
  // With `hurtLightLastTime` at 3, three months left is still light and four is heavy, so a heavy
  // injury turns light as the months run down.
  return hurtStatusLastTime > Tuning().hurtLightLastTime ? DegreeOfFriar::Weight : DegreeOfFriar::Light;
}

void Friar::UpdateHurtStatus() {
  if (hurtStatusLastTime > 0) --hurtStatusLastTime;
}

std::string Friar::GetHurtDesc() const {
  return hurtStatusLastTime <= 0 ? "无伤" : Format("{0}个月", hurtStatusLastTime);
}

int64_t Friar::GetFightValue(bool isIgnoreHurtStatus, const ZhenFaDefine* ZhenFaUse) const {
  const Config& tables = Tables();
  const VerticalDefine& tuning = Tuning();
  // Cultivation above the realm's cap adds no strength until a breakthrough raises the cap.
  Strength strength{std::min(xw, GetLimitUpXW()), tuning.pecentFightSystem};
  const DegreeOfFriar injury = isIgnoreHurtStatus ? DegreeOfFriar::None : GetDegreeOfFriar();
  if (injury != DegreeOfFriar::None) {
    const double factor = injury == DegreeOfFriar::Light ? tuning.hurtLightXiuWeiPer : tuning.hurtWeightXiuWeiPer;
    // Injury weakens cultivation alone, so this must come before the flat base and the equipment
    // are added.
    strength.base = Saturate<int64_t>(static_cast<double>(strength.base) * factor);
  }
  strength.base += tuning.radioFightBase;
  if (ZhenFaUse) strength.percent += ZhenFaUse->Value;
  for (const SVec2Ptr& carried : listTreasure) strength.Add(tables.GetTreasureByID(carried->X), carried->Y);
  if (isMaster) {
    for (const int talent : listTalent) strength.Add(tables.GetTalentByID(talent));
    strength.Add(TalismanManager::Instance().GetCurTreasureDefine());
  }
  // The sect may not be loaded yet, so it is tested here instead of going through `Sect()`, which
  // throws.
  if (const MenPaiPtr& sect = UserDataManager::Instance().meipaiData) {
    strength.percent += sect->GetTalentMenpaiWuliPercent();
  }
  return strength.In(periodDefine);
}

int64_t Friar::GetEmenyFightValue() const {
  const VerticalDefine& tuning = Tuning();
  return Strength{std::min(xw, GetLimitUpXW()) + tuning.radioFightBase, tuning.pecentFightSystem}.In(periodDefine);
}

int Friar::GetAgeLimit() const { return SaturatingAdd32(ageLimit, extraAgeLimit); }

// Someone recruited at 16 in year 5 is 12 + 16 - 5 = 23 in year 12.
int Friar::GetRealAge() const { return Sect().GetGameYear() + ageInit - year; }

int Friar::FastGetRealAge(int meipaiDataYear) const {
  const int turnYear = Sect().Year;
  // The caller passes in the monthly phase's year, so a walk over many disciples need not derive
  // it again for each one. The parameter is ignored during the founding years.
  return (turnYear < StaticHelper::AddByMonthYear ? turnYear : meipaiDataYear) + ageInit - year;
}

int Friar::GetRemainingLife() const { return SaturatingAdd32(GetAgeLimit(), -GetRealAge()); }

void Friar::AddTalent(int talentId) {
  if (std::ranges::find(listTalent, talentId) == listTalent.end()) listTalent.push_back(talentId);
}

void Friar::RemoveTalent(int talentId) { std::erase(listTalent, talentId); }

void Friar::UseItem(const TreasureDefine* kTreasureDefine, int num) {
  if (!kTreasureDefine) return;
  if (kTreasureDefine->typeTreasure == TypeTreasure::Pill) UsePill(kTreasureDefine, num);
  if (kTreasureDefine->typeTreasure == TypeTreasure::Equip) UseTreasure(kTreasureDefine, num);
}

void Friar::UsePill(const TreasureDefine* kTreasureDefine, int useNum) {
  const TreasureDefine& pill = *kTreasureDefine;
  switch (pill.typePill) {
    case TypePill::AddXW:
      // The whole batch counts as one gain, so it can pass the cap by more than one pill unless
      // the caller lowers `useNum` first.
      AddXW(int64_t{useNum} * pill.addXW, false, true);
      break;
    case TypePill::UpPeriod:
      if (periodDefine && periodDefine->typePeriod == pill.TypePeriod) {
        const int raised = Raised(danyaoChanceBreak, useNum, pill.breakPercent);
        const PeriodDefine* last = LastStepOf(pill.TypePeriod);
        // Once the pills fill the gap to certainty, they are stored as a full 100. If the last
        // step's own chance is 30, a raised value of 70 stays and 71 becomes 100.
        danyaoChanceBreak = raised > kCertain - (last ? last->chanceBreakSucc : 0) ? kCertain : raised;
      }
      break;
    case TypePill::UpListRange:
      if (std::ranges::find(pill.listPeriodRange, idPeriod) != pill.listPeriodRange.end()) {
        chanceBreak = std::min(Raised(chanceBreak, useNum, pill.breakPercent), kCertain);
      }
      break;
    case TypePill::UpLimitLife:
      extraAgeLimit = Raised(extraAgeLimit, useNum, pill.addLimitLift);
      break;
  }
}

void Friar::UseTreasure(const TreasureDefine* kTreasureDefine, int useNum) {
  // All or nothing: with room for two pieces, a request for three equips none.
  if (useNum <= 0 || GetCanEquipTreasureNum() < useNum) return;
  AddToStack(listTreasure, kTreasureDefine->ID, useNum);
  speedPractice = std::max(Raised(speedPractice, useNum, kTreasureDefine->addSpeedPractice), 0);
}

int Friar::GetTreasureNum() const {
  int count = 0;
  for (const SVec2Ptr& carried : listTreasure) count += carried->Y;
  return count;
}

int Friar::GetCanEquipTreasureNum() const { return Tuning().treasureCarryMax - GetTreasureNum(); }

bool Friar::DismountEquip(const TreasureDefine* kTreasureDefine, int num) {
  const SVec2Ptr carried = kTreasureDefine ? FindStack(listTreasure, kTreasureDefine->ID) : nullptr;
  // Every check comes before the first change, so a false result leaves the disciple and the store
  // house as they were.
  if (!carried || num <= 0 || carried->Y < num) return false;
  TakeFromStack(listTreasure, kTreasureDefine->ID, num);
  Sect().AddTreasure(Vec2{kTreasureDefine->ID, num});
  speedPractice = std::max(Raised(speedPractice, -num, kTreasureDefine->addSpeedPractice), 0);
  return true;
}

void Friar::UseOnceEquip() {
  RemoveMiBao();
  // `RemoveMiBao` keeps pieces whose row is missing, since it cannot read `isOnce` for them, so
  // they are dropped here.
  std::erase_if(listTreasure, [](const SVec2Ptr& carried) { return !Tables().GetTreasureByID(carried->X); });
}

void Friar::RemoveMiBao() {
  std::erase_if(listTreasure, [](const SVec2Ptr& carried) {
    const TreasureDefine* row = Tables().GetTreasureByID(carried->X);
    return row && row->isOnce;
  });
}

}  // namespace yx
