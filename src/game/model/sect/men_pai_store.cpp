/*
 * Moves items in and out of the sect's store and applies them to the master or a disciple. Each
 * use or sale first passes TryUseItem, which changes nothing, and only then takes from the stack,
 * so a refused request leaves the store as it was. Cultivation pills are also trimmed against a
 * ceiling shared by all disciples.
 */
#include <algorithm>

#include "engine/core/saturate.h"
#include "game/model/sect/men_pai.h"
#include "game/model/tables.h"

namespace yx {
namespace {

constexpr int kCeilingPeriod = 2404;  ///< The last realm, whose cap sets how far pills can take anyone.
constexpr int kCertain = 100;

// Gives 0 if the row is missing; RealAddDiZiXW then grants nothing to anyone whose xw is zero or
// more.
float CultivationCeiling() {
  const PeriodDefine* last = Tables().GetPeriodByID(kCeilingPeriod);
  return last ? Tuning().maxXWFactor * static_cast<float>(last->rangeXW.Y) : 0;
}

bool WouldBeWasted(const Friar& friar, const TreasureDefine& pill) {
  switch (pill.typePill) {
    case TypePill::AddXW:
      return friar.xw >= friar.GetLimitUpXW();
    case TypePill::UpPeriod:
      return friar.danyaoChanceBreak >= kCertain;
    case TypePill::UpListRange:
      return friar.chanceBreak >= kCertain;
    default:
      return false;
  }
}

}  // namespace

// Stones go to the sect's balance unless a stack of that id already lies in the store, which then
// grows instead. Ids without a row are stacked too; isShowFloat matters for stones only.
void MenPai::AddTreasure(Vec2 treature, bool isShowFloat) {
  const TreasureDefine* row = Tables().GetTreasureByID(treature.X);
  if (row && row->typeTreasure == TypeTreasure::Stone && !FindStack(listTreasue, treature.X)) {
    AddStone(treature.Y, isShowFloat);
  } else {
    AddToStack(listTreasue, treature.X, treature.Y);
  }
}

void MenPai::AddTreasure(const std::vector<Vec2>& listAdd, bool isShowFloat) {
  for (const Vec2 pair : listAdd) AddTreasure(pair, isShowFloat);
}

SVec2Ptr MenPai::Vec2ToSVec2(Vec2 vec2) { return std::make_shared<SVec2>(vec2.X, vec2.Y); }

// The list is new but its stacks are the store's own, so changing a count through it changes the
// store.
SVec2List MenPai::GetItemListByType(TypeTreasure kType) const {
  SVec2List stacks;
  for (const SVec2Ptr& stack : listTreasue) {
    const TreasureDefine* row = Tables().GetTreasureByID(stack->X);
    if (row && row->typeTreasure == kType) stacks.push_back(stack);
  }
  return stacks;
}

bool MenPai::TryUseItem(int itemId, int useNum, const SVec2List& stacks, const TreasureDefine*& kTreasureDefine) {
  const SVec2Ptr stack = FindStack(stacks, itemId);
  // A negative count is refused because taking it would enlarge the stack; zero passes.
  kTreasureDefine = stack && useNum >= 0 && stack->Y >= useNum ? Tables().GetTreasureByID(itemId) : nullptr;
  return kTreasureDefine != nullptr;
}

bool MenPai::TrySellItem(int itemId, int useNum, SVec2List& stacks, int64_t& sellStone) {
  sellStone = 0;
  const TreasureDefine* row = nullptr;
  if (!TryUseItem(itemId, useNum, stacks, row)) return false;
  // An emptied stack is dropped only from the list passed in.
  TakeFromStack(stacks, itemId, useNum);
  // Widened before multiplying: 100,000 items at 50,000 make 5,000,000,000, too much for an int.
  sellStone = int64_t{useNum} * row->Price;
  AddStone(sellStone, false);
  return true;
}

bool MenPai::TryMasterUseItem(int itemId, int useNum) {
  const TreasureDefine* row = nullptr;
  const FriarPtr master = GetMaster();
  if (!master || !TryUseItem(itemId, useNum, listTreasue, row)) return false;
  TakeFromStack(listTreasue, itemId, useNum);
  master->UseItem(row, useNum);
  return true;
}

bool MenPai::TryDiscipleUseItem(int itemId, int useNum, const FriarPtr& kFriar) {
  const TreasureDefine* row = nullptr;
  if (!kFriar || !TryUseItem(itemId, useNum, listTreasue, row)) return false;
  if (row->typeTreasure == TypeTreasure::Equip && kFriar->GetCanEquipTreasureNum() < useNum) return false;
  if (row->typeTreasure == TypeTreasure::Pill) {
    if (WouldBeWasted(*kFriar, *row)) return false;
    // May lower useNum, so it must run before the stack is reduced: the same trimmed count is then
    // taken and used.
    if (row->typePill == TypePill::AddXW) TryAddDiZiXW(useNum, kFriar, row);
  }
  TakeFromStack(listTreasue, itemId, useNum);
  kFriar->UseItem(row, useNum);
  return true;
}

// Adds nothing; it only trims useNum and returns whether the full count stays below the ceiling.
// With a ceiling of 1000, xw 700 and 100 per pill, five pills would reach 1200; three fit, and one
// more may cross the ceiling, so useNum becomes 4.
bool MenPai::TryAddDiZiXW(int& useNum, const FriarPtr& kFriar, const TreasureDefine* treasureDefine) {
  const float ceiling = CultivationCeiling();
  const int each = treasureDefine->addXW;
  if (each <= 0 || static_cast<float>(SaturatingAdd(kFriar->xw, int64_t{useNum} * each)) < ceiling) return true;
  const int fitting = Saturate<int>((ceiling - static_cast<float>(kFriar->xw)) / static_cast<float>(each));
  useNum = std::max(std::min(SaturatingAdd32(fitting, 1), useNum), 0);
  return false;
}

bool MenPai::RealAddDiZiXW(int& useNum, const FriarPtr& kFriar, const TreasureDefine* treasureDefine) {
  // Without this test a disciple exactly at the ceiling would still get one pill, as TryAddDiZiXW
  // allows one beyond the fitting number.
  if (static_cast<float>(kFriar->xw) >= CultivationCeiling()) {
    useNum = 0;
    return false;
  }
  const bool isBelowCeiling = TryAddDiZiXW(useNum, kFriar, treasureDefine);
  kFriar->AddXW(int64_t{useNum} * treasureDefine->addXW, false, false);
  return isBelowCeiling;
}

void MenPai::RemoveOnetimesTreasure() {
  for (const FriarPtr& friar : listFriar) friar->RemoveMiBao();
}

}  // namespace yx
