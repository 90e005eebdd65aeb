/*
 * Fills the view and component registries for this group of screens. Each call pairs a C++ type
 * with a string, and the views are entered before the rows, panels and filters. The strings are
 * plain literals that nothing derives from the types.
 */
#include "game/activities/affairs_types.h"

#include "engine/templates/template_registry.h"
#include "framework/ui/view/view_registry.h"
#include "game/activities/achievements/achieve_tips_view.h"
#include "game/activities/achievements/achievement_view.h"
#include "game/activities/automation/business_matter_view.h"
#include "game/activities/awakening/root_awakening_view.h"
#include "game/activities/expedition/explore_dest_view.h"
#include "game/activities/meeting/member_meeting_view.h"
#include "game/activities/tasks/assign_task_master_room_view.h"
#include "game/activities/tasks/assign_task_view.h"

namespace yx {

// Renaming a class leaves its string as it was, so the two have to be changed together wherever
// the string is used for lookup.
void RegisterAffairsTypes() {
  RegisterView<UIAchievementView>("UIAchievementView");
  RegisterView<UIAchieveTipsView>("UIAchieveTipsView");
  RegisterView<UIBusinessMatterView>("UIBusinessMatterView");
  RegisterView<UIRootAwakeningView>("UIRootAwakeningView");
  RegisterView<UIExploreDestView>("UIExploreDestView");
  RegisterView<UIMemberMeetingView>("UIMemberMeetingView");
  RegisterView<UIAssignTaskView>("UIAssignTaskView");
  RegisterView<UIAssignTaskMasterRoomView>("UIAssignTaskMasterRoomView");

  RegisterComponent<ItemAchievement>("ItemAchievement");
  RegisterComponent<ItemSwitch>("ItemSwitch");
  // SwitchPanel and RealmSwitchPanel have pure virtual methods and cannot be created, so the five
  // concrete panels are registered in their place.
  RegisterComponent<UIMemberMeeringCtrl>("UIMemberMeeringCtrl");
  RegisterComponent<UIAutoTaskCtrl>("UIAutoTaskCtrl");
  RegisterComponent<UIBusinessExploreCtrl>("UIBusinessExploreCtrl");
  RegisterComponent<UIBusinessPillCtrl>("UIBusinessPillCtrl");
  RegisterComponent<UIBusinessEquipCtrl>("UIBusinessEquipCtrl");
  RegisterComponent<ItemSelectExploreDest>("ItemSelectExploreDest");
  RegisterComponent<ItemNewFriar>("ItemNewFriar");
  RegisterComponent<FilterTabs>("FilterTabs");
  RegisterComponent<FriarFilterPanel>("FriarFilterPanel");
}

}  // namespace yx
