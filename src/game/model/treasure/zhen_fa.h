#pragma once

namespace yx {

/// A formation as a bare switch and amount. The one that a sect lays is `MenPaiZhenFa`.
struct ZhenFa {
  bool isOn = false;
  int value = 0;
};

}  // namespace yx
