/*
 * Turns tab clicks into positions and builds a filter panel with two conditions on top of them. A
 * click reaches onChosen with the tab's position, which the panel casts to an enum value, so the
 * tabs must stand in enum order. The panel writes the choice straight into the caller's filter,
 * renews its labels and calls onChanged; Passed then gives the matching disciples. Edit has to
 * come first, as it sets the filter that the other methods use.
 */
#include "game/activities/picking/filter_tabs.h"

#include "framework/services/audio/audio_manager.h"

namespace yx {

using TabTaskCondition = StaticHelper::TabTaskCondition;

void FilterTabs::Bind(TemplateBinder& binder) {
  BIND_FIELDS(binder, tab_, textTab);
  tabGroup_ = GetNode()->GetComponent<TabGroup>();
  if (!tabGroup_) binder.Fail("FilterTabs belongs on <tabs>");
  for (int position = 0; std::cmp_less(position, tab_.size()); ++position) {
    // The position is captured by value, so each handler keeps its own number after the loop has
    // moved on.
    tab_[position]->AddTabClickEvent([this, position](Tab*, const PointerData&) { OnTabClick(position); });
  }
}

void FilterTabs::TurnOn(int position) { tabGroup_->TurnTabOn(tab_.at(position).Get()); }

StaticHelper::TabLabels FilterTabs::Labels() const {
  StaticHelper::TabLabels labels;
  // The template needs at least as many texts as TabLabels has places; at() throws on a shorter
  // list.
  for (size_t i = 0; i < labels.size(); ++i) labels[i] = textTab.at(i);
  return labels;
}

void FilterTabs::OnTabClick(int position) {
  // A click on the current tab makes no sound and reports nothing. This relies on m_CurTab still
  // naming the previous tab when the handler runs.
  if (tabGroup_->m_CurTab == tab_[position]) return;
  AudioManager::PlayEffect("buttonClick");
  StaticHelper::DebugGreen(tab_[position]->m_Tag);
  onChosen(position);
}

void FriarFilterPanel::Edit(FriarFilter& filter, FriarList candidates) {
  // Only the address is kept, so the caller's filter must outlive the panel's use of it. The
  // candidates, in contrast, are owned by the panel.
  filter_ = &filter;
  listCanDoThisTask = std::move(candidates);
  tabGroupFirst->onChosen = [this](int tab) { ShowContent(static_cast<TabTaskCondition>(tab)); };
  tabGroupCleverRoot->onChosen = [this](int tab) {
    filter_->currTabCleverRootType = static_cast<StaticHelper::TabCleverRootType>(tab);
    ShowChange();
  };
  tabGroupPeriod->onChosen = [this](int tab) {
    filter_->currTabPeriodType = static_cast<StaticHelper::TabPeriodType>(tab);
    ShowChange();
  };
  tabGroupFirst->TurnOn(static_cast<int>(TabTaskCondition::TabCleverRoot));
  // Runs through to onChanged, so the caller has to set that before calling Edit.
  ShowContent(TabTaskCondition::TabCleverRoot);
}

FriarList FriarFilterPanel::Passed() const {
  return StaticHelper::GetTwoConditonListFriar(filter_->currTabCleverRootType, filter_->currTabPeriodType,
                                               listCanDoThisTask);
}

// Only one row of tabs is visible, but both conditions stay in force. The labels of the visible
// row are therefore worked out with the choice made in the hidden one.
void FriarFilterPanel::ShowContent(TabTaskCondition condition) {
  const bool byRoot = condition == TabTaskCondition::TabCleverRoot;
  tabGroupCleverRoot->SetActive(byRoot);
  tabGroupPeriod->SetActive(!byRoot);
  if (byRoot) {
    StaticHelper::SetTabCleverText(listCanDoThisTask, tabGroupCleverRoot->Labels(), filter_->currTabPeriodType);
    tabGroupCleverRoot->TurnOn(static_cast<int>(filter_->currTabCleverRootType));
  } else {
    StaticHelper::SetTabPeriodText(listCanDoThisTask, tabGroupPeriod->Labels(), filter_->currTabCleverRootType);
    tabGroupPeriod->TurnOn(static_cast<int>(filter_->currTabPeriodType));
  }
  ShowChange();
}

void FriarFilterPanel::ShowChange() {
  // The two top tabs carry the current choices as their labels, which keeps the hidden row's
  // condition readable.
  StaticHelper::SetDefaultTabLabel(filter_->currTabCleverRootType, filter_->currTabPeriodType,
                                   tabGroupFirst->textTab.at(0), tabGroupFirst->textTab.at(1));
  onChanged();
}

}  // namespace yx
