#pragma once

#include "framework/services/save/game_save.h"

namespace yx {

/// Tells the player, the first time in a launch, that the run could not be saved. Play goes on, and each later save
/// point tries again; a later success needs no word.
class SaveFailureNotice : public ISaveFailureNotice {
 public:
  /// Without `hasSave`, the data folder holds no save: the word waits for the run to begin, and says that its play
  /// cannot be kept.
  explicit SaveFailureNotice(bool hasSave = true);
  void SaveFailed(SaveFault why) override;

  /// What the pop-up says.
  static const char* Explain(SaveFault why, bool hasSave = true);

 private:
  bool hasSave_;
  bool isTold_ = false;
};

/// Gives this launch's save service a new notice.
void InstallSaveFailureNotice();

}  // namespace yx
