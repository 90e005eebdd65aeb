/*
 * Shows this year's candidates by root tab and turns the ticked ones into members on confirmation.
 * The ticks live in WorkingLists() and the candidates in StaticHelper, so both outlast the view.
 * Confirming empties both lists, adds the recruits to the sect and reports their number to the
 * main view.
 */
#include "game/activities/meeting/member_meeting_view.h"

#include "engine/core/format.h"
#include "framework/ui/ui_manager.h"
#include "game/model/sect/men_pai.h"
#include "game/sim/main_screen/main_view.h"

namespace yx {

FriarList& UIMemberMeetingController::Picked() const { return WorkingLists().listTempNewFriar; }

void UIMemberMeetingController::AdjustRow(ItemNewFriar& row, const Friar& friar) const {
  row.txtTask->SetText("");
  row.txtAge->SetText(Format("{0}/{1}", friar.ageInit, friar.GetAgeLimit()));
  row.txtXiuwei->SetText(std::to_string(friar.xw));
}

void UIMemberMeetingView::OnShow() {
  constexpr int kTabAll = static_cast<int>(StaticHelper::TabCleverRootType::TabAll);
  Ui().buttonClose->onClick.SetListener({this, &UIView::CloseSelf});
  Ui().buttonConfirm->onClick.SetListener({this, &UIMemberMeetingView::OnButtonConfirmClick});
  FilterTabs& tabs = *Ui().tabGroup;
  StaticHelper::SetTabCleverText(StaticHelper::listNewFriar, tabs.Labels(), StaticHelper::TabPeriodType::TabAll);
  tabs.onChosen = {this, &UIMemberMeetingView::ShowContent};
  tabs.TurnOn(kTabAll);
  // Filled by a direct call, since onChosen is raised from the tabs' click handler.
  ShowContent(kTabAll);
}

void UIMemberMeetingView::ShowContent(int tab) {
  Ui().ShowFriars(StaticHelper::GetTwoConditonListFriar(static_cast<StaticHelper::TabCleverRootType>(tab),
                                                        StaticHelper::TabPeriodType::TabAll,
                                                        StaticHelper::listNewFriar));
}

void UIMemberMeetingView::OnButtonConfirmClick() {
  // Moves the ticks out and leaves the list empty in one step, so they cannot carry over to the
  // next meeting. Candidates without a tick are dropped by the clear below.
  const FriarList recruits = std::exchange(WorkingLists().listTempNewFriar, {});
  StaticHelper::listNewFriar.clear();
  Sect().listFriar.insert(Sect().listFriar.end(), recruits.begin(), recruits.end());
  if (!recruits.empty()) Sect().UpdateRecordMaxMenPaiXW();
  // Reported for 0 recruits too: confirming without a tick still finishes the meeting.
  UIManager::GetSingletonView<UIMainView>()->SetMemberMeetingFinish(static_cast<int>(recruits.size()));
  Close();
}

}  // namespace yx
