#pragma once

#include <array>

#include "game/activities/picking/filter_tabs.h"
#include "game/activities/picking/friar_picker.h"

namespace yx {

/// The kinds of work, in the order in which the yearly assignment asks for them.
inline constexpr std::array kTaskKinds = {TypeTask::TaskBusiness, TypeTask::TaskPractice, TypeTask::TaskExplore,
                                          TypeTask::TaskMakePill};
/// A kind's position in `kTaskKinds`.
constexpr size_t PositionOf(TypeTask task) { return static_cast<size_t>(task) - 1; }

/// The two screens that hand out tasks. Each has its own four lists of ticked disciples.
enum class TaskScreen { Yearly, MasterRoom };

FriarList& TaskList(TaskScreen screen, TypeTask task);
/// Gives the task to those on its list who are still in the sect, and empties the list.
void SetFinalTaskList(TaskScreen screen, TypeTask task);

/// Base of the two task screens' controllers: ticks the disciples for one task. One who is unticked is idle at once.
class TaskPicker : public FriarPicker {
 public:
  WIDGETS(FriarPicker, buttonTips, textName, imgTask, filterPanel, taskPictures)

  TypeTask typeTask = TypeTask::TaskBusiness;
  Ref<FriarFilterPanel> filterPanel;

  void ShowTask(TypeTask task);
  /// Those of `friars` who are idle or on this task, each ticked if he is on the task or on its list.
  FriarList GetAllFriarCanDoThisTask(const FriarList& friars) const;

 protected:
  explicit TaskPicker(TaskScreen screen) : screen_(screen) {}

  FriarList& Picked() const override { return TaskList(screen_, typeTask); }
  size_t Total() const override;
  void AdjustRow(ItemNewFriar& row, const Friar& friar) const override;
  void OnUnpicked(Friar& friar) override { friar.taskType = TypeTask::Idle; }

 private:
  TaskScreen screen_;
  Ref<Button> buttonTips;
  Ref<Text> textName;
  Ref<Image> imgTask;
  std::vector<std::shared_ptr<Sprite>> taskPictures;  ///< In the order of `kTaskKinds`.
};

}  // namespace yx
