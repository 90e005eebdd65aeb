#include "framework/core/mono_tracker.h"

#include "engine/core/log.h"

namespace yx {

// A component that never woke gets no destroy hook.
MonoTracker::~MonoTracker() {
  Guarded("MonoTracker", [this] { Report(); });
}

}  // namespace yx
