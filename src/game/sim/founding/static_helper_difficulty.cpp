/*
 * Records the chosen difficulty in the game settings and has UserDataManager persist them straight
 * away.
 */
#include "game/model/player/user_data_manager.h"
#include "game/model/static_helper.h"

namespace yx {

void StaticHelper::SetDifficulty(int diff) {
  UserDataManager& data = UserDataManager::Instance();
  data.gameSettingUserData->SelectDifficulty = diff;
  data.UpdatePersistGameSettingUserData();
}

}  // namespace yx
