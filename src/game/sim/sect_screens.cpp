#include "game/sim/sect_screens.h"

#include "engine/templates/template_registry.h"
#include "framework/ui/view/view_registry.h"
#include "game/sim/disciples/friar_cell.h"

namespace yx {

void RegisterSectTypes() { RegisterComponent<FriarPortrait>("FriarPortrait"); }

}  // namespace yx
