/*
 * Finds the list of ticks for a screen and a task, fills it with those already at work, and
 * finally turns it into tasks. The lists belong to UIMainComponent and not to the picker, which
 * reaches them through its screen and its current task.
 */
#include "game/activities/tasks/task_picker.h"

#include <unordered_set>

#include "game/model/helper/debug_log.h"
#include "game/model/sect/men_pai.h"
#include "game/sim/helpers/friar_helper.h"
#include "game/sim/helpers/ui_helper.h"
#include "game/sim/main_screen/main_component.h"

namespace yx {

ENUM_NAMES(TypeTask, Idle, TaskBusiness, TaskPractice, TaskExplore, TaskMakePill)

FriarList& TaskList(TaskScreen screen, TypeTask task) {
  UIMainComponent& main = WorkingLists();
  // Both arrays must keep the order of kTaskKinds, since PositionOf is the index: TaskExplore is
  // the third kind and takes index 2. Idle has no list, and at() throws for a position outside the
  // four.
  const std::array yearly = {&main.listFriarBusiness, &main.listFriarPractice, &main.listFriarExplore,
                             &main.listFriarMakePill};
  const std::array masterRoom = {&main.listFriarBusinessMaster, &main.listFriarPracticeMaster,
                                 &main.listFriarExploreMaster, &main.listFriarMakePillMaster};
  return *(screen == TaskScreen::Yearly ? yearly : masterRoom).at(PositionOf(task));
}

void SetFinalTaskList(TaskScreen screen, TypeTask task) {
  // Moves the workers out and leaves the list empty in one go. The number logged next still
  // includes those who have left the sect.
  FriarList workers = std::exchange(TaskList(screen, task), {});
  DebugLine("做{0}任务的人数：{1}", EnumName(task), workers.size());
  Sect().DropLeavers(workers);
  for (const FriarPtr& worker : workers) worker->taskType = task;
}

void TaskPicker::ShowTask(TypeTask task) {
  typeTask = task;
  textName->SetText(Format("{0}任务", FriarHelper::TaskName(task)));
  imgTask->SetSprite(taskPictures.at(PositionOf(task)));
  buttonTips->onClick.SetListener([task] { UIHelper::ShowTaskTipInfo(task); });
}

// Although const, it changes more than it returns: it adds to the picked list and sets isSelected
// on each candidate.
FriarList TaskPicker::GetAllFriarCanDoThisTask(const FriarList& friars) const {
  FriarList& picked = Picked();
  std::unordered_set<FriarPtr> listed(picked.begin(), picked.end());
  FriarList candidates;
  for (const FriarPtr& friar : friars) {
    if (friar->taskType != typeTask && friar->taskType != TypeTask::Idle) continue;
    // Someone already on the task but not yet listed joins the list once; the set keeps him from
    // being added twice. An idle disciple is ticked only if he was on the list before.
    if (friar->taskType == typeTask && listed.insert(friar).second) picked.push_back(friar);
    friar->isSelected = listed.contains(friar);
    candidates.push_back(friar);
  }
  return candidates;
}

size_t TaskPicker::Total() const { return Sect().listFriar.size(); }

void TaskPicker::AdjustRow(ItemNewFriar& row, const Friar& friar) const {
  row.txtTask->SetText(friar.isSelected ? FriarHelper::TaskName(typeTask) : "无");
  row.txtXiuwei->SetText(screen_ == TaskScreen::Yearly ? std::to_string(friar.xw)
                                                       : StaticHelper::ToShowNumber(friar.xw));
}

}  // namespace yx
