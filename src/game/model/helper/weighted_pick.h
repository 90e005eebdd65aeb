#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/random.h"

namespace yx {

/// Draws an entry with a chance in proportion to its weight; null when the weights sum to nothing.
template <class Entry, class Weight = std::identity>
const Entry* PickByWeight(const std::vector<Entry>& entries, Weight weightOf = {}) {
  int64_t total = 0;
  for (const Entry& entry : entries) total += std::invoke(weightOf, entry);
  if (total <= 0) return nullptr;
  int64_t roll = Random::Shared().Between64(1, total);
  for (const Entry& entry : entries) {
    roll -= std::invoke(weightOf, entry);
    if (roll <= 0) return &entry;
  }
  return nullptr;
}

}  // namespace yx
