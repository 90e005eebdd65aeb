/*
 * Feeds equipment from the sect's store house into a list of item counts until the needed number
 * is reached. `Inject` finishes its checks before it changes either side, and `Fill` sends each
 * stack through it.
 */
#include "game/model/treasure/injection.h"

#include <algorithm>

#include "game/model/game_toast.h"
#include "game/model/sect/men_pai.h"
#include "game/model/static_helper.h"

namespace yx {
namespace {

bool Refuse(const char* why) {
  ShowGameToast(why);
  return false;
}

}  // namespace

int Injection::Count() const {
  int count = 0;
  for (const Vec2 pieces : injected) count += pieces.Y;
  return count;
}

bool Injection::CheckRoom() const { return !IsFull() || Refuse(fullToast); }

bool Injection::CheckReady(int64_t costStone) const {
  if (!IsFull()) return Refuse("请先注满宝物");
  return Sect().stone >= costStone || Refuse("灵石不足");
}

bool Injection::Inject(const SVec2Ptr& entry, int num) const {
  if (!entry || num <= 0 || entry->Y < num) return Refuse("宝物数据异常");
  if (!CheckRoom()) return false;
  if (num > needed - Count()) return Refuse("注入法宝数量太多");

  // Pieces of one item share one entry, so a repeated id raises its count.
  const auto held = std::ranges::find(injected, entry->X, &Vec2::X);
  (held != injected.end() ? *held : injected.emplace_back(Vec2{entry->X, 0})).Y += num;
  TakeFromStack(Sect().listTreasue, entry->X, num);
  return true;
}

bool Injection::Fill() const {
  if (!CheckRoom()) return false;
  const SVec2List stacks = StaticHelper::FilterEquipByRankGoods(rank);
  if (stacks.empty()) return Refuse("没有可用的宝物");
  for (const SVec2Ptr& stack : stacks) {
    // With 5 needed and stacks of 3 and 4, this takes 3, then 2. The loop must stop there, or the
    // next `Inject` would show the full toast. If the stacks run out first, the result is still
    // true, without the completion toast.
    Inject(stack, std::min(needed - Count(), stack->Y));
    if (!IsFull()) continue;
    ShowGameToast("一键注入已完成");
    break;
  }
  return true;
}

}  // namespace yx
