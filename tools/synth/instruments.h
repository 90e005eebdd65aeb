#pragma once

#include <vector>

namespace yx::synth {

using Wave = std::vector<float>;

/// How a zither string is played.
struct Touch {
  float ring = 1;        ///< Scales how long it sounds.
  float brightness = 1;  ///< 1 is a nail, about 0.5 the flesh of a finger.
  float slide = 0;       ///< The semitones by which it starts off its pitch, before the left hand brings it there.
  float vibrato = 0;     ///< In semitones; it sets in once the note has spoken.
};

/// The hertz of a step of the pentatonic scale on D, where 0 is the D above middle C and 5 its octave.
double Pitch(int step);

Wave Pluck(double hertz, Touch touch = {});
Wave Chime(double hertz);
Wave WoodBlock(double hertz);
Wave Drum(double hertz);
Wave Gong(double hertz);

}  // namespace yx::synth
