/*
 * Registers the main screen, its parts and its dialogs under the text names by which templates and
 * UIManager::ShowView ask for them.
 */
#include "engine/templates/template_registry.h"
#include "framework/ui/view/view_registry.h"
#include "game/sim/chests/chest_views.h"
#include "game/sim/main_screen/item_auto.h"
#include "game/sim/main_screen/main_press_long.h"
#include "game/sim/main_screen/main_view.h"
#include "game/sim/main_screen/men_pai_top_info.h"
#include "game/sim/main_screen/stone_not_enough_cost_view.h"
#include "game/sim/plots/item_main_plot.h"

namespace yx {

void RegisterMainScreenTypes() {
  RegisterComponent<UIMenPaiTopInfoComponent>("UIMenPaiTopInfoComponent");
  RegisterComponent<ItemMainPlot>("ItemMainPlot");
  RegisterComponent<ItemAuto>("ItemAuto");
  RegisterComponent<UIMainPressLong>("UIMainPressLong");
  RegisterView<UIMainView>("UIMainView");
  RegisterView<UIStoneNotEnoughCostView>("UIStoneNotEnoughCostView");
  // The spelling has to match the name that WireButtons gives to ShowView, or the chest button
  // would not find its view.
  RegisterView<UIChestVIew>("UIChestVIew");
  RegisterView<UIHeavenChestView>("UIHeavenChestView");
}

}  // namespace yx
