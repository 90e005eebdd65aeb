#pragma once

#include <array>
#include <string>

#include "engine/tasks/task.h"

namespace yx {

/// Sends failed tower uploads again. It holds one message per cloud function, in a save record, so that they survive a
/// restart. Attempts are spaced by a growing wait of real time, so that an outage of some minutes costs nothing; a
/// message whose attempts run out waits for the next launch, which gives it all of them again. After one success the
/// tower in memory is out of date, so it stops and asks the player to restart.
class RetransmissionHelper {
 public:
  static constexpr int kAttempts = 5;
  /// Seconds of real time before each attempt of a launch, the first counted from when the message was queued or the
  /// launch first saw it, each later one from the failure before it.
  static constexpr std::array<double, kAttempts> kWaits = {2, 10, 60, 300, 1800};

  static inline bool UpLoading = false;    ///< A resend is in flight.
  static inline bool isSucUpLoad = false;  ///< A resend has succeeded since the launch.

  /// Queues a request's JSON text under its function's name, unless one already waits there. Returns whether it was
  /// queued. The first message queued in a launch tells the player that it will be sent later.
  static bool AddData(const std::string& key, const std::string& data);
  /// One step of the queue. Start it every frame: `Spawn(kApplication, RetransmissionHelper::Update())`.
  static Task<> Update();
  static void QuitGameAction();
};

}  // namespace yx
