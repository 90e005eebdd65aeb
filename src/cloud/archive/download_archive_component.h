#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace yx {

class Slider;
class Text;

/// Empties the legacy save folder.
class LoadPersistDataHelper {
 public:
  /// Deletes the files that lie directly in it, as far as it can.
  static void DeleteAllFileInDataDirectory();
};

/// Downloads a zipped archive into the legacy save folder, and then removes its own node. The folder is touched only
/// once the whole archive has been unpacked.
class DownLoadArchiveComponent : public Component {
 public:
  Ref<Slider> slider;      ///< Optional, as is...
  Ref<Text> progressText;  ///< ...this.
  std::string downLoadUrl;
  std::function<void()> actionReadSucc;
  std::function<void()> actionFinish;

  void DownLoadArchive() { Spawn(this, DownLoadArchive(downLoadUrl)); }
  Task<> DownLoadArchive(std::string url);
  /// Ends the attempt: removes the node and runs `actionFinish`.
  void Finish();

 private:
  void ShowProgress(float fraction);
};

}  // namespace yx
