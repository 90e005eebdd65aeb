/*
 * Answers every start through the callbacks given in Init and derives the user's limits from
 * whether a user id is held.
 */
#include "kits/anti_addiction/anti_addiction_kit.h"

#include <limits>

#include "engine/core/global.h"
#include "engine/tasks/task.h"

namespace yx {
namespace {

constexpr int kAdultAge = 18;
constexpr int kNoUser = -1;

// The arguments are taken by value, since the coroutine outlives the call that spawned it. An
// error replaces the code, and an unset callback is skipped.
Task<> Answer(AntiAddictionKit::Options options, int code, std::string error) {
  co_await NextFrame();
  if (error.empty()) {
    if (options.onMessage) options.onMessage(code);
  } else if (options.onError) {
    options.onError(error);
  }
}

}  // namespace

AntiAddictionKit& AntiAddictionKit::Instance() { return Global<AntiAddictionKit>(); }

void AntiAddictionKit::Startup(const std::string& userId, bool isStoreLogin) {
  userId_ = userId;
  Spawn(kApplication, Answer(options_, nextCode, nextError));
}

void AntiAddictionKit::Logout() {
  // Play stops counting before the user is forgotten.
  LeaveGame();
  userId_.clear();
}

int AntiAddictionKit::CurrentUserAgeLimit() const { return userId_.empty() ? kNoUser : kAdultAge; }

int AntiAddictionKit::CurrentUserRemainTime() const {
  return userId_.empty() ? kNoUser : std::numeric_limits<int>::max();
}

}  // namespace yx
