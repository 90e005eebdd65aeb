#include "startup/game_types.h"

#include "framework/ui/ui_types.h"
#include "game/sim/main_screen/main_view.h"

namespace yx {

void RegisterGameTypes() {
  // One line for each feature.
  RegisterUITypes();
  RegisterMainScreenTypes();
}

}  // namespace yx
