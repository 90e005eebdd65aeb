#pragma once

namespace yx {

/// Registers the two scenes' components, and the title, consent, settings and service screens.
void RegisterStartupTypes();

}  // namespace yx
