#include "instruments.h"
#include "pieces.h"

namespace yx::synth {
namespace {

// The effects are in the music's key, since they are heard over it.
constexpr float kFanfareLevel = -16;
/// Heard far more often than the others.
constexpr float kClickLevel = -23;

void Strum(Sound& sound, std::initializer_list<int> steps, double at, double gap, float gain, Touch touch = {}) {
  for (int step : steps) {
    sound.Mix(Pluck(Pitch(step), touch), at, gain, step * 0.04f);
    at += gap;
  }
}

Sound Finished(Sound sound, double seconds) {
  sound.Reverberate(1.6f, 0.13f);
  sound.FadeOutBy(seconds);
  sound.Level(kFanfareLevel);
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

Sound Victory() {
  Sound sound;
  for (double at : {0.005, 0.2, 0.88}) sound.Mix(Drum(Pitch(-7)), at, 0.6f);
  Strum(sound, {-2, -1, 0, 1, 2, 3, 4, 5}, 0.05, 0.045, 0.35f, {.ring = 0.35f});
  Strum(sound, {3, 4}, 0.52, 0.18, 0.8f, {.ring = 0.35f});
  Strum(sound, {-5, 0, 3, 5, 7}, 0.88, 0.022, 0.55f, {.vibrato = 0.12f});
  sound.Mix(Chime(Pitch(10)), 1.0, 0.5f, 0.3f);
  return Finished(std::move(sound), 3);
}

Sound Defeat() {
  Sound sound;
  sound.Mix(Drum(Pitch(-8)), 0.005, 0.5f);
  Strum(sound, {2, 1, 0}, 0.02, 0.3, 0.8f, {.ring = 0.45f, .brightness = 0.8f});
  Strum(sound, {-1}, 0.98, 0, 0.9f, {.brightness = 0.8f, .slide = 3, .vibrato = 0.35f});
  sound.Mix(Gong(Pitch(-6)), 0.98, 0.55f);
  return Finished(std::move(sound), 3.2);
}

}  // namespace yx::synth
