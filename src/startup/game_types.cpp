#include "startup/game_types.h"

#include "framework/ui/ui_types.h"

namespace yx {

void RegisterGameTypes() {
  // One line for each feature.
  RegisterUITypes();
}

}  // namespace yx
