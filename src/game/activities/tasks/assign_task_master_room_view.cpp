/*
 * Lets the player change who does one task. Candidates pass through the filter panel and the sort
 * into the shown list, and each refresh of that list brings the slider, the count and the confirm
 * label up to date. Confirm hands the task's list to SetFinalTaskList, with a detour through the
 * destination screen for an expedition; close throws the lists away.
 */
#include "game/activities/tasks/assign_task_master_room_view.h"

#include "engine/core/saturate.h"
#include "framework/ui/ui_manager.h"
#include "game/activities/expedition/explore_dest_view.h"
#include "game/model/sect/men_pai.h"
#include "game/sim/disciples/sort_show_list_view.h"

namespace yx {
namespace {

void ClearAllLists() {
  for (const TypeTask task : kTaskKinds) TaskList(TaskScreen::MasterRoom, task).clear();
}

// Works on its own copy of the list, so the erasing leaves the sect's list whole. The disciples
// themselves are shared, and ticking one here ticks the same object.
FriarList Uninjured() {
  FriarList friars = Sect().listFriar;
  std::erase_if(friars, [](const FriarPtr& friar) { return friar->GetDegreeOfFriar() != DegreeOfFriar::None; });
  return friars;
}

}  // namespace

void UIAssignTaskMasterRoomView::OnShow() {
  using Self = UIAssignTaskMasterRoomView;
  UIAssignTaskMasterRoomController& ui = Ui();
  ui.buttonClose->onClick.SetListener({this, &Self::OnButtonCloseClick});
  ui.buttonConfirm->onClick.SetListener({this, &Self::OnButtonConfirmClick});
  ui.buttonSort->onClick.SetListener({this, &Self::OnSelectSortClick});
  ui.sliderDisciple->onValueChanged.SetListener({this, &Self::OnSliderValueChangedChange});
  ui.filterPanel->onChanged = {this, &Self::UpdateFriarSort};
  ui.onRefreshed = {this, &Self::ShowTickCount};

  ClearAllLists();  // Something other than its own buttons may have closed the last opening.
  ui.isSelectDest = false;
  // Must come before the candidates are gathered: GetAllFriarCanDoThisTask reads the task set here
  // and adds those already on it to that task's list.
  ui.ShowTask(Args().task);
  ui.filterPanel->Edit(ui.filter, ui.GetAllFriarCanDoThisTask(Uninjured()));
}

void UIAssignTaskMasterRoomView::SetSelectDest(bool isSelectDest) {
  Ui().isSelectDest = isSelectDest;
  ShowTickCount();
}

void UIAssignTaskMasterRoomView::UpdateFriarSort() {
  FriarList listed = Ui().filterPanel->Passed();
  FriarHelper::SortFriarList(listed, Ui().sortFriarType);
  Ui().txtSort->SetText(FriarHelper::SortCaption(Ui().sortFriarType));
  Ui().ShowFriars(std::move(listed));
}

// Called back by the sort screen. The order is stored first because UpdateFriarSort reads it both
// for sorting and for the caption.
void UIAssignTaskMasterRoomView::SortFriarList(SortFriarType order) {
  Ui().sortFriarType = order;
  UpdateFriarSort();
}

void UIAssignTaskMasterRoomView::ShowTickCount() {
  UIAssignTaskMasterRoomController& ui = Ui();
  // Counts only within listFilter, as the slider's range does, so the two always fit together.
  const int ticked = FriarHelper::CountSelected(ui.listFilter);
  // While this is set the slider's handler returns at once. Otherwise a change made here could be
  // taken for the player's drag and alter the ticks.
  isPassSliderValueUpdate = true;
  ui.sliderDisciple->SetRange(0, static_cast<float>(ui.listFilter.size()));
  ui.sliderDisciple->SetValue(static_cast<float>(ticked));
  isPassSliderValueUpdate = false;
  ui.txtSlider->SetText(std::to_string(ticked));
  ui.buttonConfirm->SetLabel(NeedsDestination() ? "选择地点" : "确定");
}

// With three disciples ticked for the expedition and isSelectDest false, confirm opens the
// destinations; after SetSelectDest(true) the same button assigns them. With nobody ticked no
// destination is asked for.
bool UIAssignTaskMasterRoomView::NeedsDestination() const {
  return Ui().typeTask == TypeTask::TaskExplore && !Ui().isSelectDest &&
         !TaskList(TaskScreen::MasterRoom, TypeTask::TaskExplore).empty();
}

void UIAssignTaskMasterRoomView::OnSliderValueChangedChange(float value) {
  if (isPassSliderValueUpdate) return;
  FriarHelper::SelectCount(Ui().listFilter, CeilTo(value));
  Ui().ApplyTicks(Ui().listFilter);
}

void UIAssignTaskMasterRoomView::OnSelectSortClick() {
  UIManager::ShowView<UISortShowListView>(
      {._arrayList = {Ui().sortFriarType, {this, &UIAssignTaskMasterRoomView::SortFriarList}}});
}

void UIAssignTaskMasterRoomView::OnButtonConfirmClick() {
  if (NeedsDestination()) return UIManager::ShowView<UIExploreDestView>({.isMasterRoom = true});
  const TypeTask task = Ui().typeTask;
  // Nobody goes, so the destination is cleared. This test must stay ahead of SetFinalTaskList,
  // which empties the list and would make it true every time.
  if (task == TypeTask::TaskExplore && TaskList(TaskScreen::MasterRoom, task).empty()) Sect().idExplore = 0;
  SetFinalTaskList(TaskScreen::MasterRoom, task);
  Close();
}

void UIAssignTaskMasterRoomView::OnButtonCloseClick() {
  // Only the lists are dropped. A disciple who was unticked has been idle since that moment and
  // stays so.
  ClearAllLists();
  Close();
}

}  // namespace yx
