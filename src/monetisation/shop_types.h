#pragma once

namespace yx {

/// The payment screens and the promotion panel. Nothing in the game's own flow opens them.
void RegisterShopTypes();

}  // namespace yx
