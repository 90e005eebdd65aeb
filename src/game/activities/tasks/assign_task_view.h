#pragma once

#include <array>

#include "framework/ui/view/ui_view.h"
#include "game/activities/tasks/task_picker.h"

namespace yx {

class UIAssignTaskController : public TaskPicker {
 public:
  UIAssignTaskController() : TaskPicker(TaskScreen::Yearly) {}
  WIDGETS(TaskPicker, stepMarks)

  std::array<Ref<Node>, kTaskKinds.size()> stepMarks;
  std::array<FriarFilter, kTaskKinds.size()> filters;  ///< Each step keeps its own.
};

/// The yearly assignment, in one step for each task. Confirm leads on and close leads back; the last confirm gives
/// every disciple his task and lets the turn go on.
class UIAssignTaskView : public UIViewOf<UIAssignTaskController> {
 public:
  /// The expedition's destination is settled.
  void OnTaskExploreFinish() { ShowStep(TypeTask::TaskMakePill); }

 protected:
  void OnShow() override;

 private:
  void ShowStep(TypeTask task);
  void OnButtonConfirmClick();
  void OnButtonCloseClick();
  void FinishAssignment();
};

}  // namespace yx
