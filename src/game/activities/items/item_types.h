#pragma once

namespace yx {

/// Registers the item cells and pop-ups, the store house, the quick-use list, the talisman and the auction house.
void RegisterItemTypes();

}  // namespace yx
