#pragma once

#include <string>
#include <vector>

#include "game/activities/automation/item_business_base.h"
#include "game/config/config_enums.h"

namespace yx {

/// A switch row that reports its taps.
class ItemSwitch : public ItemBusinessBase {
 public:
  Action<> actionClick;

  void onClick() override { actionClick(); }
};

/// Base of the automation screen's panels: a row for each choice. Every change is saved at once.
class SwitchPanel : public Component {
 public:
  WIDGETS(Component, items)

  virtual void ShowUI();

 protected:
  virtual std::string NameOf(int index) const = 0;
  virtual bool IsOn(int index) const = 0;
  /// Changes the record for a tap on that row; false when there was nothing to change.
  virtual bool OnItemClick(int index) = 0;

 private:
  std::vector<Ref<ItemSwitch>> items;
};

/// The classes of spirit root that the automatic meeting takes.
class UIMemberMeeringCtrl : public SwitchPanel {
 protected:
  std::string NameOf(int index) const override;
  bool IsOn(int index) const override;
  bool OnItemClick(int index) override;
};

/// The tasks that the automatic assignment hands out.
class UIAutoTaskCtrl : public SwitchPanel {
 public:
  WIDGETS(SwitchPanel, btnTips)

 protected:
  void Awake() override;
  std::string NameOf(int index) const override;
  bool IsOn(int index) const override;
  bool OnItemClick(int index) override;

 private:
  Ref<Button> btnTips;
};

/// The one rule by which the automatic assignment picks the expedition's destination.
class UIBusinessExploreCtrl : public SwitchPanel {
 public:
  WIDGETS(SwitchPanel, btnTips, txtInfo)

  void ShowUI() override;

 protected:
  void Awake() override;
  std::string NameOf(int index) const override;
  bool IsOn(int index) const override;
  bool OnItemClick(int index) override;

 private:
  Ref<Button> btnTips;
  Ref<Text> txtInfo;
};

/// The major realms that may receive what is given to random disciples.
class RealmSwitchPanel : public SwitchPanel {
 protected:
  virtual std::vector<bool>& Realms() const = 0;
  std::string NameOf(int index) const override;
  bool IsOn(int index) const override { return Realms().at(index); }
  bool OnItemClick(int index) override;
};

/// The realms that get pills.
class UIBusinessPillCtrl : public RealmSwitchPanel {
  std::vector<bool>& Realms() const override;
};

/// The realms that get equipment.
class UIBusinessEquipCtrl : public RealmSwitchPanel {
  std::vector<bool>& Realms() const override;
};

}  // namespace yx
