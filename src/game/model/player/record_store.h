#pragma once

#include "framework/core/architecture/game_achitecture.h"
#include "framework/services/save/game_save.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/static_helper.h"
#include "game/model/tower/babel_tower_data.h"

namespace yx {

/// Where the player's records are kept on the device.
inline IGameSave& RecordStore() { return *GameAchitecture::Interface().GetUtility<IGameSave>(); }

/// Calls `visit(name, record)` for each of the eight records, in the order of a cloud upload.
template <class Visit>
void ForEachRecord(UserDataManager& data, Visit visit) {
  visit(StaticHelper::NewAwakeningData, data.awakeningData);
  visit(StaticHelper::AchievementData, data.achievementData);
  visit(StaticHelper::BabelTowerData, data.babelTowerDataLocal);
  visit(StaticHelper::BusinessMatterData, data.businessMatterData);
  visit(StaticHelper::GameSettingUserData, data.gameSettingUserData);
  visit(StaticHelper::RetransmissionData, data.retransmissionData);
  visit(UserDataManager::kAuctionRecord, data.auctionData);
  visit(UserDataManager::kSectRecord, data.meipaiData);
}

}  // namespace yx
