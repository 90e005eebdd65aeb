#pragma once

namespace yx {

/// Registers the developer panel, the demonstrations, and the ready-made screens that the game's own flow never opens.
void RegisterDeveloperTypes();

}  // namespace yx
