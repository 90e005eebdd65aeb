#pragma once

#include "engine/widgets/slider.h"
#include "framework/ui/view/ui_view.h"
#include "game/activities/tasks/task_picker.h"
#include "game/sim/helpers/friar_helper.h"

namespace yx {

struct UIAssignTaskMasterRoomViewParam : UIViewParam {
  TypeTask task = TypeTask::TaskBusiness;
};

class UIAssignTaskMasterRoomController : public TaskPicker {
 public:
  UIAssignTaskMasterRoomController() : TaskPicker(TaskScreen::MasterRoom) {}
  WIDGETS(TaskPicker, buttonSort, txtSort, sliderDisciple, txtSlider)

  Ref<Button> buttonSort;
  Ref<Text> txtSort, txtSlider;
  Ref<Slider> sliderDisciple;
  // The filter and the order stay from one opening to the next.
  FriarFilter filter;
  SortFriarType sortFriarType = SortFriarType::Defalut;
  bool isSelectDest = false;  ///< The player has seen the expedition's destinations during this opening.
};

/// Changes who does one task, at any time of the year. The injured and those on other tasks are left alone.
class UIAssignTaskMasterRoomView : public UIViewOf<UIAssignTaskMasterRoomController, UIAssignTaskMasterRoomViewParam> {
 public:
  void SetSelectDest(bool isSelectDest);

 protected:
  void OnShow() override;

 private:
  void UpdateFriarSort();
  void SortFriarList(SortFriarType order);
  void ShowTickCount();
  bool NeedsDestination() const;
  void OnSliderValueChangedChange(float value);
  void OnSelectSortClick();
  void OnButtonConfirmClick();
  void OnButtonCloseClick();

  bool isPassSliderValueUpdate = false;  ///< The code is moving the slider, not the player.
};

}  // namespace yx
