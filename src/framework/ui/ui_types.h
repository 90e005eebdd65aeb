#pragma once

namespace yx {

/// Registers the framework's own views and the components that templates can name.
void RegisterUITypes();

}  // namespace yx
