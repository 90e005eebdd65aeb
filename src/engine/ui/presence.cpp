/*
 * Remembers the real time of the latest input and calls the player away after more than 30 seconds
 * without any.
 */
#include "engine/ui/presence.h"

#include "engine/core/global.h"
#include "engine/time/time.h"

namespace yx {
namespace {

struct LastInput {
  double at = 0;
};

}  // namespace

void Presence::NoteInput() { Global<LastInput>().at = Time::Now(Clock::Real); }

bool Presence::IsPlayerAway() { return Time::Now(Clock::Real) - Global<LastInput>().at > kAwayAfterSeconds; }

}  // namespace yx
