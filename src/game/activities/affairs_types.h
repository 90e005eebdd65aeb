#pragma once

namespace yx {

/// Registers the screens of the sect's affairs: tasks, the meeting, automation, achievements and the awakening.
void RegisterAffairsTypes();

}  // namespace yx
