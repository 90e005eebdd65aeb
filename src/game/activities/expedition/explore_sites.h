#pragma once

#include <cstdint>

namespace yx {

/// The strength of that site's defenders in this launch; 0 for an unknown site.
int64_t SitePower(int idExplore);

}  // namespace yx
