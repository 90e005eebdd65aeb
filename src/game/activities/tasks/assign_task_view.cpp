/*
 * Leads through the kinds of work step by step, with ShowStep as the single place that changes the
 * step. Each step edits its own list of ticks, and the last confirm turns all the lists into
 * tasks. The expedition step leaves for the destination screen when someone is ticked, and
 * OnTaskExploreFinish picks the sequence up again. Closing at the first step keeps the ticks, so
 * each opening first weeds out stale ones.
 */
#include "game/activities/tasks/assign_task_view.h"

#include <unordered_set>

#include "framework/ui/ui_manager.h"
#include "game/activities/expedition/explore_dest_view.h"
#include "game/model/sect/men_pai.h"
#include "game/sim/main_screen/main_view.h"

namespace yx {
namespace {

FriarList& Ticked(TypeTask task) { return TaskList(TaskScreen::Yearly, task); }

/// Between two openings a ticked disciple may have been dismissed, or given other work in the master room.
void DropStaleTicks() {
  for (const TypeTask task : kTaskKinds) {
    Sect().DropLeavers(Ticked(task));
    // Someone ticked for practice who now makes pills is dropped from the practice list; an idle
    // one stays ticked.
    std::erase_if(Ticked(task), [task](const FriarPtr& friar) {
      return friar->taskType != task && friar->taskType != TypeTask::Idle;
    });
  }
}

/// Takes out those who are ticked at another step.
FriarList DeleteThisYearNotEqual(FriarList friars, TypeTask task) {
  std::unordered_set<FriarPtr> taken;
  for (const TypeTask other : kTaskKinds) {
    if (other != task) taken.insert(Ticked(other).begin(), Ticked(other).end());
  }
  std::erase_if(friars, [&taken](const FriarPtr& friar) { return taken.contains(friar); });
  return friars;
}

}  // namespace

void UIAssignTaskView::OnShow() {
  Ui().buttonClose->onClick.SetListener({this, &UIAssignTaskView::OnButtonCloseClick});
  Ui().buttonConfirm->onClick.SetListener({this, &UIAssignTaskView::OnButtonConfirmClick});
  Ui().filterPanel->onChanged = [this] { Ui().ShowFriars(Ui().filterPanel->Passed()); };
  DropStaleTicks();
  ShowStep(kTaskKinds.front());
}

void UIAssignTaskView::ShowStep(TypeTask task) {
  UIAssignTaskController& ui = Ui();
  // Sets the task that the candidate search below reads, so it has to run first.
  ui.ShowTask(task);
  for (const TypeTask step : kTaskKinds) ui.stepMarks[PositionOf(step)]->SetActive(step == task);
  ui.buttonConfirm->SetLabel(task == kTaskKinds.back() ? "确定" : "下一步");
  ui.filterPanel->Edit(ui.filters[PositionOf(task)],
                       DeleteThisYearNotEqual(ui.GetAllFriarCanDoThisTask(Sect().listFriar), task));
}

void UIAssignTaskView::OnButtonConfirmClick() {
  const TypeTask step = Ui().typeTask;
  // Has to return before the step forward at the end: the last of the four kinds is at position 3,
  // and 4 would lie outside the array.
  if (step == kTaskKinds.back()) return FinishAssignment();
  if (step == TypeTask::TaskExplore) {
    if (!Ticked(step).empty()) return UIManager::ShowView<UIExploreDestView>({.isMasterRoom = false});
    // An expedition without members has no destination, and the player goes straight on to the
    // next step.
    Sect().idExplore = 0;
  }
  ShowStep(kTaskKinds[PositionOf(step) + 1]);
}

void UIAssignTaskView::OnButtonCloseClick() {
  const TypeTask step = Ui().typeTask;
  // Position 0 has no step before it, and the unsigned subtraction below would wrap round.
  if (step == kTaskKinds.front()) return Close();
  ShowStep(kTaskKinds[PositionOf(step) - 1]);
}

void UIAssignTaskView::FinishAssignment() {
  // Everyone is made idle first, because SetFinalTaskList touches only those on a list. Whoever
  // was ticked nowhere thus ends up idle; in the reverse order the new tasks would be wiped.
  for (const FriarPtr& friar : Sect().listFriar) friar->taskType = TypeTask::Idle;
  for (const TypeTask task : kTaskKinds) SetFinalTaskList(TaskScreen::Yearly, task);
  UIManager::GetSingletonView<UIMainView>()->SetAssignTaskFinish();
  Close();
}

}  // namespace yx
