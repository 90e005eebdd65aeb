/*
 * Sorts disciple lists by a chosen key, names orders and tasks, and manages the selection marks.
 * Sorting looks up a key function by enum value, computes a key per friar, orders the pairs and
 * writes the pointers back. The marks live in each friar's isSelected, so screens that hold the
 * same friars share them.
 */
#include "game/sim/helpers/friar_helper.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "game/model/sect/friar.h"

namespace yx {
namespace {

using SortKey = std::array<int64_t, 3>;  ///< The greatest comes first.

/// By `SortFriarType`.
constexpr std::array<SortKey (*)(const Friar&), FriarHelper::SortTypeNameList.size()> kSortKeys = {
    [](const Friar& friar) { return SortKey{friar.isMaster, friar.idPeriod, friar.xw}; },
    [](const Friar& friar) { return SortKey{friar.xw}; },
    [](const Friar& friar) { return SortKey{friar.GetFightValue()}; },
    [](const Friar& friar) { return SortKey{-int64_t{friar.GetRemainingLife()}}; },
    [](const Friar& friar) { return SortKey{friar.hurtStatusLastTime}; },
};

}  // namespace

void FriarHelper::SortFriarList(FriarList& listFrair, SortFriarType sortFriarType) {
  const auto order = static_cast<size_t>(sortFriarType);
  // A negative value wraps to a huge size_t, so this one test rejects both ends.
  if (order >= kSortKeys.size()) return;
  // A fight value is costly to work out, so each key is taken once.
  using Keyed = std::pair<SortKey, FriarPtr>;
  std::vector<Keyed> keyed;
  keyed.reserve(listFrair.size());
  for (const FriarPtr& friar : listFrair) keyed.emplace_back(kSortKeys[order](*friar), friar);
  // Greater keys come first and equal keys fall back to the lower id, which makes the result
  // independent of the incoming order. Remaining life is negated in its key, so 3 sorts before 10,
  // as -3 is greater than -10.
  std::ranges::sort(keyed, [](const Keyed& a, const Keyed& b) {
    return a.first != b.first ? a.first > b.first : a.second->id < b.second->id;
  });
  std::ranges::transform(keyed, listFrair.begin(), &Keyed::second);
}

std::string FriarHelper::SortCaption(SortFriarType sortFriarType) {
  const auto order = static_cast<size_t>(sortFriarType);
  return std::string("排序：") + SortTypeNameList[order < SortTypeNameList.size() ? order : 0];
}

const char* FriarHelper::TaskName(TypeTask task) {
  constexpr std::array kNames = {"闲置", "经商", "修炼", "探险", "炼丹"};
  // A task beyond the table reads as the first name, idle.
  const auto index = static_cast<size_t>(task);
  return kNames[index < kNames.size() ? index : 0];
}

int FriarHelper::CountSelected(const FriarList& friars) {
  return static_cast<int>(std::ranges::count_if(friars, &Friar::isSelected));
}

FriarList FriarHelper::Selected(const FriarList& friars) {
  FriarList selected;
  std::ranges::copy_if(friars, std::back_inserter(selected), &Friar::isSelected);
  return selected;
}

void FriarHelper::SelectAll(const FriarList& friars, bool isSelected) {
  for (const FriarPtr& friar : friars) friar->isSelected = isSelected;
}

void FriarHelper::SelectCount(const FriarList& friars, int count) {
  // Positive means marks to add, negative means marks to remove. With five friars, two marked and
  // a count of 4, it is 2, and the first two unmarked ones gain a mark.
  int missing = count - CountSelected(friars);
  for (const FriarPtr& friar : friars) {
    if (missing > 0 && !std::exchange(friar->isSelected, true)) --missing;
  }
  for (const FriarPtr& friar : std::views::reverse(friars)) {
    // The sign is tested before the exchange, so once the count is met no further mark is touched.
    if (missing < 0 && std::exchange(friar->isSelected, false)) ++missing;
  }
}

}  // namespace yx
