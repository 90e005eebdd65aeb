/*
 * Gathers the registration functions of the features behind a single call, so a new feature needs
 * its header included and one line added here.
 */
#include "startup/game_types.h"

#include "framework/ui/ui_types.h"
#include "game/activities/affairs_types.h"
#include "game/activities/formation/zhen_fa_view.h"
#include "game/activities/items/item_types.h"
#include "game/activities/talents/select_talent_view.h"
#include "game/activities/world_map/map_view.h"
#include "game/sim/main_screen/main_view.h"
#include "game/sim/sect_screens.h"
#include "monetisation/shop_types.h"
#include "startup/developer/developer_types.h"
#include "startup/startup_types.h"
#include "tower/tower_types.h"

namespace yx {

// A feature without a line here stays unregistered, and templates that name its components cannot
// find them through this call.
void RegisterGameTypes() {
  // One line for each feature.
  RegisterUITypes();
  RegisterDeveloperTypes();
  RegisterShopTypes();
  RegisterStartupTypes();
  RegisterTowerTypes();
  RegisterAffairsTypes();
  RegisterItemTypes();
  RegisterSectTypes();
  RegisterTalentTypes();
  RegisterMainScreenTypes();
  RegisterWorldMapTypes();
  RegisterFormationTypes();
}

}  // namespace yx
