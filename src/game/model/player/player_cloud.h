#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/tasks/task.h"

namespace yx {

struct GameSaveInfo;

/// What the cloud said when asked for this device's copy of the player's records.
struct CloudCopy {
  enum class Outcome {
    Failed,  ///< No answer, or one that could not be read: a copy may well exist.
    None,    ///< The cloud answered that there is no copy, or the device has no identifier to ask with.
    Found,
  };

  Outcome outcome = Outcome::Failed;
  std::map<std::string, std::string> records;  ///< Record name to its JSON text.
};

/// The cloud calls of player data. The cloud layer installs one as `UserDataManager::cloud`; without one the player's
/// data stay on the device. A task that throws counts as a failed call.
class IPlayerCloud {
 public:
  virtual ~IPlayerCloud() = default;

  /// Finds the account by the device identifier and downloads its records.
  virtual Task<CloudCopy> FindCopy() = 0;
  /// Puts this device's old zipped archive, if it has one, into the legacy folder. Ends when that is over.
  virtual Task<> RestoreOldArchive() = 0;
  /// Uploads the eight records, logs the reply and tells whether they were stored.
  virtual Task<bool> Upload(int userId, std::vector<GameSaveInfo> records) = 0;
};

}  // namespace yx
