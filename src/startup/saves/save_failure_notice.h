#pragma once

#include <memory>
#include <optional>

#include "framework/services/save/game_save.h"

namespace yx {

/// Tells the player that the run could not be saved, in a pop-up that stays until he dismisses it. Play goes on, and
/// each later save point tries again; while they fail, the word comes again some minutes of play after it was last
/// dismissed, so that nobody plays for long unaware. A later success needs no word.
class SaveFailureNotice : public ISaveFailureNotice, public std::enable_shared_from_this<SaveFailureNotice> {
 public:
  /// Without `hasSave`, the data folder holds no save: the word waits for the run to begin, and says that its play
  /// cannot be kept.
  explicit SaveFailureNotice(bool hasSave = true);
  void SaveFailed(SaveFault why) override;

  /// What the pop-up says.
  static const char* Explain(SaveFault why, bool hasSave = true);

  /// How long after the word was dismissed a failing save point tells it again.
  static constexpr double kRetellAfterSeconds = 10 * 60;

 private:
  void Tell(SaveFault why);

  bool hasSave_;
  bool isShown_ = false;
  std::optional<double> dismissedAt_;  ///< Real time; none before the word was first dismissed.
};

/// Gives this launch's save service a new notice.
void InstallSaveFailureNotice();

}  // namespace yx
