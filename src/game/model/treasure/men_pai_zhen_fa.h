#pragma once

#include "framework/core/record_fields.h"

namespace yx {

/// The protective formation that a sect has laid.
struct MenPaiZhenFa {
  int ZhenFaID = 0;     ///< 0 for none.
  int ZhenFaTimes = 0;  ///< 2 when laid; runs down to -1.

  RECORD_FIELDS(ZhenFaID, ZhenFaTimes)
};

/// One use of the formation: it wears once when taken up, and once more by `Protect` after the battle.
class MenPaiZhenFaUserler {
 public:
  explicit MenPaiZhenFaUserler(MenPaiZhenFa& zf2) : ZhenFa(zf2) { Protect(); }

  void Protect();

  MenPaiZhenFa& ZhenFa;
};

}  // namespace yx
