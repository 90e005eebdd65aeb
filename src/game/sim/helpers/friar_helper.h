#pragma once

#include <array>
#include <string>

#include "game/model/sect/sect_types.h"

namespace yx {

enum class SortFriarType { Defalut = 0, XiuWei = 1, FightValue = 2, RemainingLife = 3, HurtStatus = 4 };

/// Orders lists of disciples, and keeps the marks of the screens that pick from them.
class FriarHelper {
 public:
  static constexpr std::array<const char*, 5> SortTypeNameList = {"默认", "修为", "武力", "寿元", "伤情"};

  /// An unknown order leaves the list as it is.
  static void SortFriarList(FriarList& listFrair, SortFriarType sortFriarType);
  /// "排序：修为", for the button that chooses the order.
  static std::string SortCaption(SortFriarType sortFriarType);
  /// "经商", "闲置" and so on.
  static const char* TaskName(TypeTask task);

  static int CountSelected(const FriarList& friars);
  static FriarList Selected(const FriarList& friars);
  static void SelectAll(const FriarList& friars, bool isSelected);
  /// What a slider does: marks the first of the unmarked, or unmarks the last of the marked, until `count` are marked.
  static void SelectCount(const FriarList& friars, int count);
};

}  // namespace yx
