#include "game/activities/affairs_types.h"

#include "engine/templates/template_registry.h"
#include "framework/ui/view/view_registry.h"
#include "game/activities/achievements/achieve_tips_view.h"
#include "game/activities/achievements/achievement_view.h"

namespace yx {

void RegisterAffairsTypes() {
  RegisterView<UIAchievementView>("UIAchievementView");
  RegisterView<UIAchieveTipsView>("UIAchieveTipsView");
  RegisterComponent<ItemAchievement>("ItemAchievement");
}

}  // namespace yx
