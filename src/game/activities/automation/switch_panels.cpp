/*
 * Drives the panels of the automation screen. SwitchPanel builds the rows and handles taps, while
 * its subclasses supply the caption, the state and the change to the record for a row number. A
 * tap that changes something is passed to the data manager, then the panel redraws. No panel keeps
 * state of its own; all of it is read from the standing orders.
 */
#include "game/activities/automation/switch_panels.h"

#include <array>

#include "framework/ui/dialogs/common_pop_view.h"
#include "game/activities/automation/standing_orders.h"
#include "game/activities/tasks/task_picker.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/tables.h"
#include "game/sim/helpers/friar_helper.h"

namespace yx {
namespace {

// Row numbers index these captions and are also cast to TypeCleverRoot, so the order must match
// the enum.
constexpr std::array kRootNames = {"单灵根", "双灵根", "三灵根", "四灵根", "杂灵根"};
// The row number is what gets stored as exploreType, so reordering these would change the meaning
// of existing records.
constexpr std::array kRuleNames = {"手动选择", "激进探险", "稳固探险", "保守策略"};

BusinessMatterData& Orders() { return *UserDataManager::Instance().businessMatterData; }

}  // namespace

void SwitchPanel::ShowUI() {
  for (int index = 0; std::cmp_less(index, items.size()); ++index) {
    items[index]->ShowUI(NameOf(index), IsOn(index));
    items[index]->actionClick = [this, index] {
      // False skips both the save and the redraw.
      if (!OnItemClick(index)) return;
      UserDataManager::Instance().UpdateBusinessMatterData();
      // A virtual call, so a subclass that shows more than rows, such as the expedition panel,
      // refreshes that too.
      ShowUI();
    };
  }
}

std::string UIMemberMeeringCtrl::NameOf(int index) const { return kRootNames.at(index); }

bool UIMemberMeeringCtrl::IsOn(int index) const { return MeetingSwitch(static_cast<TypeCleverRoot>(index)); }

bool UIMemberMeeringCtrl::OnItemClick(int index) {
  MeetingSwitch(static_cast<TypeCleverRoot>(index)) = !IsOn(index);
  return true;
}

void UIAutoTaskCtrl::Awake() {
  btnTips->onClick.SetListener([] { ShowPop("自动安排任务内容", Tuning().ExplainMatterTask); });
}

// Caption, state and tap all go through kTaskKinds, which keeps them on the same task for a row.
std::string UIAutoTaskCtrl::NameOf(int index) const { return FriarHelper::TaskName(kTaskKinds.at(index)); }

bool UIAutoTaskCtrl::IsOn(int index) const { return TaskSwitch(kTaskKinds.at(index)); }

bool UIAutoTaskCtrl::OnItemClick(int index) {
  TaskSwitch(kTaskKinds.at(index)) = !IsOn(index);
  return true;
}

void UIBusinessExploreCtrl::Awake() {
  btnTips->onClick.SetListener([] { ShowPop("探险目标规则", Tuning().ExplainMatterExplore); });
}

void UIBusinessExploreCtrl::ShowUI() {
  SwitchPanel::ShowUI();
  const VerticalDefine& texts = Tuning();
  const std::array descriptions = {&texts.ExploreManualDesc, &texts.ExploreRadicalDesc, &texts.ExploreStableDesc,
                                   &texts.ExploreKeepDesc};
  const auto rule = static_cast<size_t>(Orders().exploreType);
  // A stored rule outside the four, negative ones included as the cast makes them huge, leaves the
  // text as it was.
  if (rule < descriptions.size()) txtInfo->SetText(*descriptions[rule]);
}

std::string UIBusinessExploreCtrl::NameOf(int index) const { return kRuleNames.at(index); }

bool UIBusinessExploreCtrl::IsOn(int index) const { return index == Orders().exploreType; }

// With rule 1 stored, a tap on row 3 stores 3 and returns true; tapping row 3 again returns false.
// One rule is thus always chosen and cannot be switched off.
bool UIBusinessExploreCtrl::OnItemClick(int index) { return std::exchange(Orders().exploreType, index) != index; }

std::string RealmSwitchPanel::NameOf(int index) const {
  return StaticHelper::GetPeriodNameByType(static_cast<TypePeriod>(index));
}

bool RealmSwitchPanel::OnItemClick(int index) {
  // The row number is both the realm and the position in the vector; at() throws if the record
  // holds fewer entries than the panel has rows.
  Realms().at(index).flip();
  return true;
}

std::vector<bool>& UIBusinessPillCtrl::Realms() const { return Orders().pillUsePeriod; }

std::vector<bool>& UIBusinessEquipCtrl::Realms() const { return Orders().equipUsePeriod; }

}  // namespace yx
