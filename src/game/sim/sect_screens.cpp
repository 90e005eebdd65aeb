/*
 * Ties the classes of the sect's screens to the string names under which the registries know them.
 * Views and the components used inside them go to separate registries, and nothing is created
 * here. A screen of this group that is added later needs its own line here to be known by name.
 */
#include "game/sim/sect_screens.h"

#include "engine/templates/template_registry.h"
#include "framework/ui/view/view_registry.h"
#include "game/sim/battle/battle_process_view.h"
#include "game/sim/battle/battle_result_view.h"
#include "game/sim/disciples/disciple_view.h"
#include "game/sim/disciples/friar_cell.h"
#include "game/sim/disciples/friar_detail_info_view.h"
#include "game/sim/disciples/sort_show_list_view.h"
#include "game/sim/founding/create_men_pai_view.h"
#include "game/sim/founding/select_difficulty_view.h"
#include "game/sim/overview/show_menpai_view.h"
#include "game/sim/run/finish_view.h"

namespace yx {

void RegisterSectTypes() {
  // The string is the key, and it does not follow the class: renaming a class leaves its key as it
  // was.
  RegisterComponent<CheckedNameField>("CheckedNameField");
  RegisterView<UISelectDifficultyView>("UISelectDifficultyView");
  RegisterView<UICreateMenPaiView>("UICreateMenPaiView");
  RegisterView<UIShowMenpaiView>("UIShowMenpaiView");

  RegisterComponent<FriarPortrait>("FriarPortrait");
  RegisterComponent<ItemDisciple>("ItemDisciple");
  RegisterComponent<DiscipleListAdapter>("DiscipleListAdapter");
  RegisterComponent<DisciplePage>("DisciplePage");
  RegisterComponent<ItemSortElement>("ItemSortElement");
  RegisterComponent<ItemEquipFriarDetailInfoComponent>("ItemEquipFriarDetailInfoComponent");
  RegisterComponent<FriarDetaillGridAdapter>("FriarDetaillGridAdapter");
  RegisterView<UIDiscipleView>("UIDiscipleView");
  RegisterView<UIFriarDetailInfoView>("UIFriarDetailInfoView");
  RegisterView<UISortShowListView>("UISortShowListView");

  RegisterView<UIBattleProcessView>("UIBattleProcessView");
  RegisterView<UIBattleResultView>("UIBattleResultView");
  // This is the view that a run's end opens through UIManager::ShowView.
  RegisterView<UIFinishView>("UIFinishView");
}

}  // namespace yx
