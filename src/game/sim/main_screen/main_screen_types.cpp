#include "engine/templates/template_registry.h"
#include "game/sim/main_screen/main_view.h"
#include "game/sim/main_screen/men_pai_top_info.h"

namespace yx {

void RegisterMainScreenTypes() { RegisterComponent<UIMenPaiTopInfoComponent>("UIMenPaiTopInfoComponent"); }

}  // namespace yx
