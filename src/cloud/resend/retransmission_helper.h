#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/delegate.h"
#include "engine/tasks/task.h"

namespace yx {

/// Sends failed tower uploads again. It holds one message per cloud function, or per function and ranking cycle, in a
/// save record, so that they survive a restart. Each message has its own times: attempts are spaced by a growing wait
/// of real time, so that an outage of some minutes costs nothing, and a message whose attempts run out waits for the
/// next launch, which gives it all of them again, while the others go on. A message is given up, with a word to the
/// player, only when the cloud itself refuses it: at once when the refusal is for good, or when it refuses it in the
/// same way in three launches in a row or on seven days. A cloud that cannot be reached, or gives no answer of its own,
/// never costs a message: it is sent until it arrives. After one success the tower in memory is out of date, so it
/// stops and asks the player to restart, once the turn is settled.
class RetransmissionHelper {
 public:
  static constexpr int kAttempts = 5;
  /// Seconds of real time before each attempt of a launch, the first counted from when the message was queued or the
  /// launch first saw it, each later one from the failure before it.
  static constexpr std::array<double, kAttempts> kWaits = {2, 10, 60, 300, 1800};
  /// A message that the cloud refuses in the same way in so many launches in a row is given up at the last of them...
  static constexpr int kLaunchesBeforeGivingUp = 3;
  /// ...and one that it refuses so on so many days of attempts, at once: the days on which none was made do not count.
  static constexpr int kRefusedDaysBeforeGivingUp = 7;
  /// The function whose message the others wait behind: they speak of a tower that the cloud must have first.
  static constexpr const char* kFirstFunction = "CreateBabelTower";

  static inline bool UpLoading = false;    ///< A resend is in flight.
  static inline bool isSucUpLoad = false;  ///< A resend has succeeded since the launch.

  /// What the game makes of a message that leaves the queue unsent.
  struct Loss {
    std::string what;    ///< What it carried, for the player: "门派「某」的入驻".
    std::string after;   ///< What becomes of it now; may be empty.
    Action<> then = {};  ///< Runs once the player has read the word.
  };
  /// Set by the game for the messages it queues. Without it the word names only the function.
  static inline std::function<Loss(const std::string& function, const std::string& msg)> onLost;
  /// Set by the game: whether quitting now keeps the very month. The pop-up whose buttons quit waits for it.
  static inline std::function<bool()> isQuitKeepingAll;

  /// Queues a request's JSON text under its function's name, followed by "@" and `slot` when one is given, unless a
  /// message already waits there. Returns whether it was queued. The first message queued in a launch tells the
  /// player, by a toast, that it will be sent later; a caller that tells him itself says so with `isTold`.
  static bool AddData(const std::string& function, const std::string& data, const std::string& slot = {},
                      bool isTold = false);
  /// The text that tells the player a tower upload waits for the network.
  static constexpr const char* kWaitingText = "云路一时不通，通天塔的消息已妥善收存，待网络恢复后自会送达。";
  /// The same when the cloud was reached and failed on its side.
  static constexpr const char* kServerFaultText = "云端出了差错，通天塔的消息已妥善收存，稍后自会重新送达。";
  /// One step of the queue. Start it every frame: `Spawn(kApplication, RetransmissionHelper::Update())`.
  static Task<> Update();
  static void QuitGameAction();
};

}  // namespace yx
