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

/// How a held note of the breathy voice is sung.
struct Breath {
  double seconds = 2;    ///< Held this long, then let go over about a second.
  float air = 0.3f;      ///< The share of breath noise against the tone.
  float vibrato = 0.1f;  ///< In semitones, setting in slowly.
  float slide = 0;       ///< Semitones below the note at which it is taken up.
  unsigned seed = 1;     ///< Sets the breath's grain, so that no two notes are alike.
};

/// The hertz of a step of the pentatonic scale on D, where 0 is the D above middle C and 5 its octave.
double Pitch(int step);

Wave Pluck(double hertz, Touch touch = {});
Wave Chime(double hertz);
/// A standing bowl: a slow, beating ring a chime's octave below.
Wave Bowl(double hertz);
/// A vessel flute's hollow tone, or a voice singing "oo", with the air in it heard.
Wave Voice(double hertz, Breath breath);
Wave WoodBlock(double hertz);
Wave Drum(double hertz);
/// A muffled drum of skin, darker and slower than `Drum`.
Wave LowDrum(double hertz);
Wave Gong(double hertz);

}  // namespace yx::synth
