#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/widgets/toggle.h"

namespace yx {

class TabGroup;

/// The content that a tab switches on and off.
class Page : public Component {
 public:
  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on);

 private:
  bool isOn_ = false;
};

/// A toggle that carries a tag and shows its page: `<tab tag="pills" page="pagePills">丹药</tab>`.
class Tab : public Toggle {
 public:
  using PointerTabFunc = Action<Tab*, const PointerData&>;

  Ref<Page> m_Page;
  std::string m_Tag;
  Ref<TabGroup> tabGroup;

  /// Adding a handler that is already there does nothing.
  void AddTabClickEvent(const PointerTabFunc& func);
  void RemoveTabClickEvent(const PointerTabFunc& func) { onTabClick_.RemoveListener(func); }
  /// Brings the check marks of the whole group up to date, once their transition is over.
  void SetTabCheckBoxShow();
  void GraphicSetActive();
  void OnValueChanged(bool isOn);

  void Bind(TemplateBinder& binder) override;
  void OnPointerClick(const PointerData& pointer) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ScheduleGraphicSetActive();

  Event<Tab*, const PointerData&> onTabClick_;
};

/// Keeps the enabled tabs below it and the current one, and switches between them by tag.
class TabGroup : public ToggleGroup {
 public:
  using Tabs = std::vector<Ref<Tab>>;

  Ref<Tab> m_CurTab;  ///< Empty before the first choice.

  const Tabs& GetAllTabs() const { return m_Tabs; }
  Tabs GetOtherTabs(const Tab* tab) const;
  void RegisterTab(Tab* tab, bool registerToggle);
  void UnregisterTab(Tab* tab, bool unregisterToggle);

  void AddSingleTabClickEvent(Tab* tab, const Tab::PointerTabFunc& onTabClick);
  void RemoveSingleTabClickEvent(Tab* tab, const Tab::PointerTabFunc& onTabClick);
  /// Give a method, `{this, &View::OnTabClick}`: it equals itself at the next show, which a lambda does not.
  void AddTabsClickEvent(const Tab::PointerTabFunc& onTabClick);
  void RemoveTabsClickEvent(const Tab::PointerTabFunc& onTabClick);

  /// Does not run the click handlers. With an unknown tag no tab is current, and `onTurnOn` gets null.
  void TurnTabOn(Tab* tab, const Action<Tab*>& onTurnOn = {});
  void TurnTabOn(std::string_view tabTag, const Action<Tab*>& onTurnOn = {});
  void SetTabTag(std::string tag, Tab* tab) { tab->m_Tag = std::move(tag); }

 private:
  Tabs m_Tabs;
};

}  // namespace yx
