#pragma once

#include "game/model/player/player_cloud.h"

namespace yx {

/// Keeps the player's eight records in the cloud, and finds them again by the device's identifier.
class PlayerCloudCopies : public IPlayerCloud {
 public:
  Task<CloudCopy> FindCopy() override;
  Task<> RestoreOldArchive() override;
  Task<bool> Upload(int userId, std::vector<GameSaveInfo> records) override;
};

}  // namespace yx
