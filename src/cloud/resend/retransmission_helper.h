#pragma once

#include <string>

#include "engine/tasks/task.h"

namespace yx {

/// Sends failed tower uploads again. It holds one message per cloud function, in a save record, so that they survive a
/// restart. After one success the tower in memory is out of date, so it stops and asks the player to restart.
class RetransmissionHelper {
 public:
  static constexpr int kAttempts = 5;

  static inline bool UpLoading = false;    ///< A resend is in flight.
  static inline bool isSucUpLoad = false;  ///< A resend has succeeded since the launch.

  /// Queues a request's JSON text under its function's name, unless one already waits there.
  static void AddData(const std::string& key, const std::string& data);
  /// One step of the queue. Start it every frame: `Spawn(kApplication, RetransmissionHelper::Update())`.
  static Task<> Update();
  static void QuitGameAction();
};

}  // namespace yx
