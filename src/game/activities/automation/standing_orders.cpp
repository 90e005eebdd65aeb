/*
 * Maps enum values to the flags in the player's standing orders. Both functions return references
 * into the record, so callers read and write through them; an unknown value throws from at().
 */
#include "game/activities/automation/standing_orders.h"

#include <array>

#include "game/model/player/user_data_manager.h"

namespace yx {

bool& MeetingSwitch(TypeCleverRoot root) {
  BusinessMatterData& orders = *UserDataManager::Instance().businessMatterData;
  const std::array switches = {&orders.memberMeetingCleverRootOne, &orders.memberMeetingCleverRootTwo,
                               &orders.memberMeetingCleverRootThree, &orders.memberMeetingCleverRootFour,
                               &orders.memberMeetingCleverRootFive};
  return *switches.at(static_cast<size_t>(root));
}

bool& TaskSwitch(TypeTask task) {
  BusinessMatterData& orders = *UserDataManager::Instance().businessMatterData;
  // Must follow the order of TypeTask from TaskBusiness on: the value two above it selects
  // doTaskExplore.
  const std::array switches = {&orders.doTaskBusiness, &orders.doTaskPractice, &orders.doTaskExplore,
                               &orders.doTaskMakePill};
  return *switches.at(static_cast<size_t>(task) - static_cast<size_t>(TypeTask::TaskBusiness));
}

}  // namespace yx
