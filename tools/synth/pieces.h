#pragma once

#include "sound.h"

namespace yx::synth {

/// A minute and a half for zither, whose end runs into its beginning.
Sound Music();

Sound Click();
Sound Construction();
Sound Victory();
Sound Defeat();

}  // namespace yx::synth
