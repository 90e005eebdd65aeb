/*
 * Moves equipment of one rank from the sect's store house into `injected`, up to `needed` pieces.
 * `InjectAll` selects the stacks and passes them to `Inject`, which merges pieces by item id and
 * then takes them out of the store.
 */
#include "game/model/treasure/treasure_offering.h"

#include <algorithm>

#include "game/model/game_toast.h"
#include "game/model/sect/men_pai.h"
#include "game/model/tables.h"

namespace yx {
namespace {

bool Refuse(const char* reason) {
  ShowGameToast(reason);
  return false;
}

}  // namespace

int TreasureOffering::Count(const std::vector<Vec2>& injected) {
  int count = 0;
  for (const Vec2& pieces : injected) count += pieces.Y;
  return count;
}

bool TreasureOffering::Inject(SVec2Ptr entry, int num) const {
  if (!entry || entry->Y < num) return Refuse("宝物数据异常");
  const int missing = needed - Count(injected);
  if (missing <= 0) return Refuse(fullText);
  if (num > missing) return Refuse("注入法宝数量太多");
  const auto found = std::ranges::find(injected, entry->X, &Vec2::X);
  (found != injected.end() ? *found : injected.emplace_back(entry->X, 0)).Y += num;
  TakeFromStack(Sect().listTreasue, entry->X, num);
  return true;
}

bool TreasureOffering::InjectAll() const {
  int missing = needed - Count(injected);
  if (missing <= 0) return Refuse(fullText);
  SVec2List stacks = Sect().GetItemListByType(TypeTreasure::Equip);
  std::erase_if(stacks, [this](const SVec2Ptr& stack) { return Tables().GetTreasureByID(stack->X)->rank != rank; });
  if (stacks.empty()) return Refuse("没有可用的宝物");
  for (const SVec2Ptr& stack : stacks) {
    const int num = std::min(missing, stack->Y);
    // With 3 missing and stacks of 2 and 4, this takes 2, then 1. Later stacks yield 0 and are
    // skipped, since calling `Inject` for them would show the refusal for a full list. `missing`
    // falls only when the pieces really went in.
    if (num > 0 && Inject(stack, num)) missing -= num;
  }
  if (missing == 0) ShowGameToast("一键注入已完成");
  return true;
}

}  // namespace yx
