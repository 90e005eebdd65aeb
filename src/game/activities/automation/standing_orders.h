#pragma once

#include "game/config/config_enums.h"
#include "game/model/sect/sect_types.h"

namespace yx {

/// The switch that lets the automatic meeting take that class of spirit root.
bool& MeetingSwitch(TypeCleverRoot root);
/// The switch that lets the automatic assignment hand out that task.
bool& TaskSwitch(TypeTask task);

}  // namespace yx
