/*
 * Finds, fills and drains item stacks in a list that is expected to hold one stack per item id,
 * since only the first match is used.
 */
#include "game/model/sect/sect_types.h"

#include <algorithm>

#include "engine/core/saturate.h"

namespace yx {

SVec2Ptr FindStack(const SVec2List& stacks, int itemId) {
  const auto found = std::ranges::find(stacks, itemId, &SVec2::X);
  return found == stacks.end() ? nullptr : *found;
}

void AddToStack(SVec2List& stacks, int itemId, int count) {
  if (const SVec2Ptr stack = FindStack(stacks, itemId)) {
    stack->Y = SaturatingAdd32(stack->Y, count);
  } else {
    stacks.push_back(std::make_shared<SVec2>(itemId, count));
  }
}

void TakeFromStack(SVec2List& stacks, int itemId, int count) {
  const SVec2Ptr stack = FindStack(stacks, itemId);
  if (!stack) return;
  stack->Y -= count;
  // Taking more than the stack holds also drops it, so callers check the count beforehand.
  if (stack->Y <= 0) std::erase(stacks, stack);
}

}  // namespace yx
