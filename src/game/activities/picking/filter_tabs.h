#pragma once

#include <vector>

#include "engine/widgets/widgets.h"
#include "framework/ui/tabs/tabs.h"
#include "game/model/static_helper.h"

namespace yx {

/// A group of captioned tabs that tells which one the player has chosen, by its position.
class FilterTabs : public Component {
 public:
  std::vector<Ref<Text>> textTab;
  Action<int> onChosen;  ///< Not for a tap on the current tab.

  void TurnOn(int position);
  /// The captions of a group of six.
  StaticHelper::TabLabels Labels() const;

  void Bind(TemplateBinder& binder) override;

 private:
  void OnTabClick(int position);

  Ref<TabGroup> tabGroup_;
  std::vector<Ref<Tab>> tab_;
};

/// The spirit root and the realm to which a list of disciples is narrowed.
struct FriarFilter {
  StaticHelper::TabCleverRootType currTabCleverRootType = StaticHelper::TabCleverRootType::TabAll;
  StaticHelper::TabPeriodType currTabPeriodType = StaticHelper::TabPeriodType::TabAll;
};

/// Edits a `FriarFilter`: two headers, and below them the tabs of the chosen one with their head counts.
class FriarFilterPanel : public Component {
 public:
  WIDGETS(Component, tabGroupFirst, tabGroupCleverRoot, tabGroupPeriod)

  Action<> onChanged;

  /// Begins at the spirit roots. The filter must outlive its editing.
  void Edit(FriarFilter& filter, FriarList candidates);
  /// The candidates that pass the filter, in their order.
  FriarList Passed() const;

 private:
  void ShowContent(StaticHelper::TabTaskCondition condition);
  void ShowChange();

  Ref<FilterTabs> tabGroupFirst, tabGroupCleverRoot, tabGroupPeriod;
  FriarFilter* filter_ = nullptr;
  FriarList listCanDoThisTask;
};

}  // namespace yx
