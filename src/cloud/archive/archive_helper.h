#pragma once

#include <functional>
#include <string>

#include "engine/tasks/task.h"

namespace yx {

/// Keeps a zip of the legacy save folder in the cloud, attached to the device's record. Its archive code lets another
/// device take it over. A failure of the backend ends an operation with its error.
class ArchiveHelper {
 public:
  /// What stands in the way of taking an archive over.
  enum class CodeArchive {
    NoProblem,
    NoNet,
    LastArchive,       ///< It is this device's own, and no further on than the local save.
    NoReleateArchive,  ///< No archive has that code.
    LowArchive,        ///< It is behind this device's archive, so the player must confirm.
  };

  static constexpr int dayTimesUpload = 3;
  static inline std::string idArchive;  ///< This device's archive code as last read or uploaded.
  static inline int countArchiveUniqueCurr = 0;
  static inline bool isRestartByDownloadArchive = false;

  static Task<> SaveFileToServer(int countArchiveUnique);
  /// The same by the platform's device identifier, and without the daily limit.
  static Task<> SaveFileToServerSimple(int countArchiveUnique);
  /// Also starts the count anew on a new day.
  static Task<int> GetRemainUploadTimes();
  static Task<> GetArchiveInfo();
  static Task<CodeArchive> CheckArchiveProblem(std::string codeId, int localCountUniqueCurr);

  // Both complete once the download has started. Their finish callback runs exactly once, however the attempt ends.
  /// Takes over the archive of that code. The callback hears whether it is now this device's.
  static Task<> DownLoadArchive(std::string codeId, std::function<void(bool takenOver)> actionDownloadFinish);
  /// Restores this device's own archive, if it has one.
  static Task<> DownLoadArchiveByDeviceID(std::function<void()> actionDownloadFinish,
                                          std::function<void()> actionReadSucc = {});
};

}  // namespace yx
