#pragma once

#include <array>
#include <string_view>

#include "engine/widgets/widgets.h"
#include "framework/ui/tabs/tabs.h"
#include "game/sim/helpers/friar_helper.h"

namespace yx {

/// What a page sorts its disciples into classes by.
enum class DisciplePageType { None = 0, Period = 1, Task = 2, Root = 3 };

/// One of the disciple list's two pages: six tabs with head counts, for all disciples and for each of five classes.
class DisciplePage : public Component {
 public:
  static constexpr size_t kTabCount = 6;

  std::array<Ref<Text>, kTabCount> txtList;
  std::array<Ref<Tab>, kTabCount> sTabs;
  WIDGETS(Component, txtList, sTabs)

  DisciplePageType kDisciplePageType = DisciplePageType::None;
  Action<DisciplePageType, int> onTabChosen;

  /// The disciples under a tab of that kind of page, in their order.
  static FriarList Narrow(const FriarList& friars, DisciplePageType type, int tab);

  void InitPanel(FriarList kFriarList, DisciplePageType type, int tab);
  /// The disciples under the current tab.
  FriarList CurSelectList(SortFriarType order) const;
  /// "境界:筑基"
  std::string Header() const;
  /// -1 for a tag that this page does not have.
  int FindIdxByTag(std::string_view tag) const;

 private:
  void OnTabClick(Tab* tab, const PointerData& pointer);

  FriarList listFriar;
  int curTab_ = 0;
};

}  // namespace yx
