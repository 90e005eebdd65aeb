#pragma once

namespace yx {

/// Registers every view, and every component that templates can name, for this launch.
void RegisterGameTypes();

}  // namespace yx
