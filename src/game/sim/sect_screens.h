#pragma once

namespace yx {

/// Registers the screens of the sect's founding, overview, disciples and battles, and of a run's end.
void RegisterSectTypes();

}  // namespace yx
