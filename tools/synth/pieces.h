#pragma once

#include "sound.h"

namespace yx::synth {

/// Twelve and a half minutes in seven sections, whose end runs into its beginning; music.cpp describes it.
Sound Music();

Sound Click();
Sound Construction();
Sound Victory();
Sound Defeat();

}  // namespace yx::synth
