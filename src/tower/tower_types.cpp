/*
 * Registers the tower's cells and views under string names, in one function that makes no
 * decisions and keeps no state of its own. The headers above it bring in the types that the
 * registration templates are instantiated with. Cells go through RegisterComponent and views
 * through RegisterView, so a new type needs its header here and a line in the matching group.
 */
#include "tower/tower_types.h"

#include "engine/templates/template_registry.h"
#include "framework/ui/view/view_registry.h"
#include "tower/battle/tower_battle_result_view.h"
#include "tower/battle/tower_revenge_view.h"
#include "tower/entry/enter_soar_view.h"
#include "tower/entry/tower_make_name_view.h"
#include "tower/hub/babel_tower_view.h"
#include "tower/hub/tower_top_info_view.h"
#include "tower/rank/feng_shen_view.h"
#include "tower/sects/tower_men_pai_details_view.h"
#include "tower/sects/tower_men_pai_view.h"
#include "tower/seek/seek_select_views.h"
#include "tower/seek/seeking_karma_view.h"
#include "tower/soar/enter_world_battle_view.h"
#include "tower/soar/enter_world_challenge_view.h"
#include "tower/soar/enter_world_result_view.h"

namespace yx {

// Has to run before one of these names is looked up, because the names become known through these
// calls.
void RegisterTowerTypes() {
  // Each string repeats the class name by hand. Renaming a class does not change its string, so
  // whatever refers to the old name must be kept in step.
  RegisterComponent<ItemAttackInfo>("ItemAttackInfo");
  RegisterComponent<ItemTowerSelectHead>("ItemTowerSelectHead");
  RegisterComponent<ItemRank>("ItemRank");
  RegisterComponent<ItemMenpai>("ItemMenpai");
  RegisterComponent<ItemSeekSelect>("ItemSeekSelect");
  RegisterComponent<ItemSeekPrize>("ItemSeekPrize");
  RegisterComponent<ItemEnterWorldBattle>("ItemEnterWorldBattle");
  RegisterView<UITowerBattleResultView>("UITowerBattleResultView");
  RegisterView<UIPlayDefineView>("UIPlayDefineView");
  RegisterView<UITowerRevengeView>("UITowerRevengeView");
  RegisterView<UIEnterSoarView>("UIEnterSoarView");
  RegisterView<UITowerMakeNameView>("UITowerMakeNameView");
  RegisterView<UIBabelTowerView>("UIBabelTowerView");
  RegisterView<UIBabelTowerTopInfoView>("UIBabelTowerTopInfoView");
  RegisterView<UIFengShenView>("UIFengShenView");
  RegisterView<UITowerMenPaiDetailsView>("UITowerMenPaiDetailsView");
  RegisterView<UITowerMenPaiView>("UITowerMenPaiView");
  RegisterView<UISeekSelectAttackView>("UISeekSelectAttackView");
  RegisterView<UISeekSelectRobView>("UISeekSelectRobView");
  RegisterView<UISeekingKarmaView>("UISeekingKarmaView");
  RegisterView<UIEnterWorldBattleView>("UIEnterWorldBattleView");
  RegisterView<UIEnterWorldChallengeView>("UIEnterWorldChallengeView");
  RegisterView<UIEnterWorldResultView>("UIEnterWorldResultView");
}

}  // namespace yx
