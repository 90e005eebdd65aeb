/*
 * Ties toggles to pages and keeps a group's list of tabs. An enabled tab listens to its own toggle
 * and joins its TabGroup, and a value change switches its page. A click runs the handlers and then
 * makes the tab current; TurnTabOn does the switch from code without them. Check marks follow
 * later through a timer, after the toggle's transition.
 */
#include "framework/ui/tabs/tabs.h"

#include "engine/tasks/timer.h"
#include "engine/templates/template_binder.h"

namespace yx {
namespace {

constexpr float kMarkDelayWithoutTransition = 0.12f;
constexpr float kMarkDelayWithFade = 0.02f;

}  // namespace

void Page::SetIsOn(bool on) {
  isOn_ = on;
  SetActive(on);
}

void Tab::Bind(TemplateBinder& binder) {
  Toggle::Bind(binder);
  binder.Read("tag", m_Tag);
  binder.ReadReference("page", m_Page);
  // The listener is added in OnEnable, so the page is first matched to the toggle here.
  OnValueChanged(IsOn());
}

void Tab::OnEnable() {
  Toggle::OnEnable();
  onValueChanged.AddListener({this, &Tab::OnValueChanged});
  // Under a plain ToggleGroup, or none, the cast gives null and the tab works without a tab list.
  tabGroup = dynamic_cast<TabGroup*>(Group());
  if (tabGroup) tabGroup->RegisterTab(this, false);
}

void Tab::OnDisable() {
  Toggle::OnDisable();
  onValueChanged.RemoveListener({this, &Tab::OnValueChanged});
  if (tabGroup) tabGroup->UnregisterTab(this, false);
}

void Tab::OnValueChanged(bool isOn) {
  if (m_Page) m_Page->SetIsOn(isOn);
}

void Tab::AddTabClickEvent(const PointerTabFunc& func) {
  if (!onTabClick_.Contains(func)) onTabClick_.AddListener(func);
}

void Tab::OnPointerClick(const PointerData& pointer) {
  Toggle::OnPointerClick(pointer);
  // Handlers run before m_CurTab moves, so they can still read the previous tab from the group.
  onTabClick_.Invoke(this, pointer);
  if (tabGroup) tabGroup->m_CurTab = this;
  SetTabCheckBoxShow();
}

void Tab::SetTabCheckBoxShow() {
  if (!tabGroup) return;
  for (Tab* other : tabGroup->GetOtherTabs(this)) other->ScheduleGraphicSetActive();
  ScheduleGraphicSetActive();
}

void Tab::ScheduleGraphicSetActive() {
  const float delay = toggleTransition == Transition::None ? kMarkDelayWithoutTransition : kMarkDelayWithFade;
  // IsOn is read when the timer fires, so overlapping requests settle on the latest state.
  Timer::After(this, delay, [this] { GraphicSetActive(); });
}

void Tab::GraphicSetActive() {
  if (graphic) graphic->SetActive(IsOn());
}

TabGroup::Tabs TabGroup::GetOtherTabs(const Tab* tab) const {
  if (m_Tabs.size() < 2) return {};
  Tabs others = m_Tabs;
  std::erase_if(others, [tab](const Tab* other) { return !other || other == tab; });
  return others;
}

void TabGroup::RegisterTab(Tab* tab, bool registerToggle) {
  if (registerToggle) RegisterToggle(tab);
  if (std::ranges::find(m_Tabs, tab, &Ref<Tab>::Get) == m_Tabs.end()) m_Tabs.push_back(tab);
}

void TabGroup::UnregisterTab(Tab* tab, bool unregisterToggle) {
  if (unregisterToggle) UnregisterToggle(tab);
  std::erase_if(m_Tabs, [tab](const Tab* listed) { return listed == tab; });
}

void TabGroup::AddSingleTabClickEvent(Tab* tab, const Tab::PointerTabFunc& onTabClick) {
  if (tab) tab->AddTabClickEvent(onTabClick);
}

void TabGroup::RemoveSingleTabClickEvent(Tab* tab, const Tab::PointerTabFunc& onTabClick) {
  if (tab) tab->RemoveTabClickEvent(onTabClick);
}

void TabGroup::AddTabsClickEvent(const Tab::PointerTabFunc& onTabClick) {
  for (Tab* tab : m_Tabs) AddSingleTabClickEvent(tab, onTabClick);
}

void TabGroup::RemoveTabsClickEvent(const Tab::PointerTabFunc& onTabClick) {
  for (Tab* tab : m_Tabs) RemoveSingleTabClickEvent(tab, onTabClick);
}

void TabGroup::TurnTabOn(Tab* tab, const Action<Tab*>& onTurnOn) {
  // Set before SetIsOn, so value listeners already see the new current tab. Null clears the choice
  // and still reaches onTurnOn.
  m_CurTab = tab;
  if (tab) {
    tab->SetIsOn(true);
    NotifyToggleOn(tab);
  }
  onTurnOn(tab);
}

void TabGroup::TurnTabOn(std::string_view tabTag, const Action<Tab*>& onTurnOn) {
  const auto found = std::ranges::find_if(m_Tabs, [tabTag](const Tab* tab) { return tab && tab->m_Tag == tabTag; });
  const Ref<Tab> tab = found == m_Tabs.end() ? nullptr : *found;
  TurnTabOn(tab, onTurnOn);
  // Marks are refreshed by this overload, not by the pointer one. The tab is tested again because
  // onTurnOn has run in between.
  if (tab) tab->SetTabCheckBoxShow();
}

}  // namespace yx
