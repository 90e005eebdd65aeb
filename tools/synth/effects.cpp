#include "instruments.h"
#include "pieces.h"

namespace yx::synth {
namespace {

// The effects are in the music's key, since they are heard over it. The fanfares stand 4 LU above the music.
constexpr float kFanfareLoudness = -16, kFanfarePeak = -2;
/// Heard far more often than the others.
constexpr float kClickLevel = -23;

void Strum(Sound& sound, std::initializer_list<int> steps, double at, double gap, float gain, Touch touch = {}) {
  for (int step : steps) {
    sound.Mix(Pluck(Pitch(step), touch), at, gain, step * 0.04f);
    at += gap;
  }
}

/// A victory rings in a small bright room; a defeat in a long dark hall.
Sound Finished(Sound sound, double seconds, float hallSeconds = 1.6f, float wet = 0.13f) {
  sound.Reverberate(hallSeconds, wet);
  sound.FadeOutBy(seconds);
  sound.LevelLoudness(kFanfareLoudness, kFanfarePeak);
  return sound;
}

}  // namespace

Sound Click() {
  Sound sound;
  sound.Mix(WoodBlock(Pitch(8)), 0.002, 1);
  sound.FadeOutBy(0.12);
  sound.Level(kClickLevel);
  return sound;
}

Sound Construction() {
  Sound sound;
  // Three blows of a mallet, and the new storey's eave bells.
  for (int blow = 0; blow < 3; ++blow) {
    sound.Mix(WoodBlock(Pitch(2 + blow)), 0.005 + blow * 0.17, 0.9f);
    sound.Mix(Drum(Pitch(-5)), 0.005 + blow * 0.17, 0.3f);
  }
  Strum(sound, {0, 3, 5}, 0.56, 0.04, 0.5f);
  sound.Mix(Chime(Pitch(8)), 0.68, 0.5f, -0.3f);
  sound.Mix(Chime(Pitch(10)), 0.82, 0.5f, 0.3f);
  return Finished(std::move(sound), 2.2);
}

// The two outcomes differ from their first instant: a victory opens with a clapper, a chime and a bright sweep up
// the strings, high; a defeat with a soft low drum, a gong that swells and strings that fall.
Sound Victory() {
  Sound sound;
  sound.Mix(WoodBlock(Pitch(10)), 0.002, 0.7f, 0.2f);
  sound.Mix(Chime(Pitch(12)), 0.004, 0.45f, -0.3f);
  for (double at : {0.2, 0.88}) sound.Mix(Drum(Pitch(-7)), at, 0.6f);
  Strum(sound, {3, 4, 5, 6, 7, 8, 9, 10}, 0.01, 0.03, 0.3f, {.ring = 0.35f});
  Strum(sound, {3, 4}, 0.52, 0.18, 0.8f, {.ring = 0.35f});
  Strum(sound, {-5, 0, 3, 5, 7}, 0.88, 0.022, 0.55f, {.vibrato = 0.12f});
  sound.Mix(Chime(Pitch(10)), 1.0, 0.5f, 0.3f);
  return Finished(std::move(sound), 3);
}

Sound Defeat() {
  Sound sound;
  sound.Mix(LowDrum(Pitch(-13)), 0.005, 0.8f);
  sound.Mix(Gong(Pitch(-11)), 0.02, 0.35f);
  Strum(sound, {-3, -4, -5}, 0.06, 0.3, 0.8f, {.ring = 0.45f, .brightness = 0.5f, .slide = -1.5f});
  Strum(sound, {-6}, 0.98, 0, 0.9f, {.brightness = 0.6f, .slide = 3, .vibrato = 0.35f});
  sound.Mix(Gong(Pitch(-6)), 0.98, 0.55f);
  return Finished(std::move(sound), 3.2, 2.6f, 0.2f);
}

}  // namespace yx::synth
