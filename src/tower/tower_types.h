#pragma once

namespace yx {

/// Makes the tower's views and cells known to the view manager and to templates.
void RegisterTowerTypes();

}  // namespace yx
