/*
 * Wears a formation down: from 2, three calls reach -1 and the fourth removes it.
 */
#include "game/model/treasure/men_pai_zhen_fa.h"

namespace yx {

void MenPaiZhenFaUserler::Protect() {
  if (ZhenFa.ZhenFaID == 0) return;
  if (ZhenFa.ZhenFaTimes < 0) {
    ZhenFa.ZhenFaID = 0;
  } else {
    --ZhenFa.ZhenFaTimes;
  }
}

}  // namespace yx
