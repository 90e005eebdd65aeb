#include "game/sim/sect_screens.h"

#include "engine/templates/template_registry.h"
#include "framework/ui/view/view_registry.h"
#include "game/sim/battle/battle_process_view.h"
#include "game/sim/disciples/friar_cell.h"
#include "game/sim/founding/create_men_pai_view.h"
#include "game/sim/founding/select_difficulty_view.h"

namespace yx {

void RegisterSectTypes() { RegisterComponent<FriarPortrait>("FriarPortrait"); }

}  // namespace yx
