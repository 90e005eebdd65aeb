#include "instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sound.h"

namespace yx::synth {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kHighestPartial = 9000;
/// A mode is dropped after this many of its decay times, 70 decibels down.
constexpr double kDecaysHeard = 8;

/// One way in which a body vibrates.
struct Mode {
  double ratio, level, decaySeconds;
};

/// `bend` gives the semitones off pitch at each moment.
template <class Bend>
Wave Ring(double hertz, const std::vector<Mode>& modes, double attackSeconds, Bend bend) {
  const double longest = std::ranges::max(modes, {}, &Mode::decaySeconds).decaySeconds;
  Wave wave(static_cast<size_t>(longest * kDecaysHeard * kSampleRate));
  double phase = 0;
  for (size_t i = 0; i < wave.size(); ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    double sum = 0;
    for (const auto& [ratio, level, decay] : modes) {
      if (time < decay * kDecaysHeard) sum += level * std::exp(-time / decay) * std::sin(phase * ratio);
    }
    wave[i] = static_cast<float>(sum * std::min(time / attackSeconds, 1.0));
    phase += kTurn * hertz * std::exp2(bend(time) / 12) / kSampleRate;
  }
  return wave;
}

double Steady(double) { return 0; }

double Smooth(double time, double from, double to) {
  const double t = std::clamp((time - from) / (to - from), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

std::vector<Mode> StringModes(double hertz, const Touch& touch) {
  constexpr double kPluckPoint = 0.14, kStiffness = 0.00006;
  const double decay = 0.95 * touch.ring * std::pow(300 / hertz, 0.45);
  // A string also swings sideways, a shade out of tune and for longer, which makes the note bloom.
  std::vector<Mode> modes{{1.0011, 0.14, decay * 1.4}, {2.0016, 0.08, decay}};
  for (int n = 1; n <= 24 && n * hertz < kHighestPartial; ++n) {
    const double level = std::sin(std::numbers::pi * n * kPluckPoint) / std::pow(n, 2.25 - touch.brightness);
    const double damping = 1 + 0.22 * (n - 1) + std::pow(n * hertz / 2200, 2);
    modes.push_back({n * std::sqrt(1 + kStiffness * (n * n - 1)), level, decay / damping});
  }
  // The knock of the sound board.
  modes.push_back({185 / hertz, 0.1 * touch.brightness, 0.025});
  modes.push_back({2700 / hertz, 0.07 * touch.brightness, 0.004});
  return modes;
}

}  // namespace

double Pitch(int step) {
  constexpr int kSemitones[] = {0, 2, 4, 7, 9};
  constexpr double kTonic = 293.665;
  const int degree = (step % 5 + 5) % 5;
  const int octave = (step - degree) / 5;
  return kTonic * std::exp2(octave + kSemitones[degree] / 12.0);
}

Wave Pluck(double hertz, Touch touch) {
  constexpr double kVibratoHertz = 4.8;
  return Ring(hertz, StringModes(hertz, touch), 0.002, [touch](double time) {
    return touch.slide * (1 - Smooth(time, 0.07, 0.26)) +
           touch.vibrato * Smooth(time, 0.25, 0.7) * std::sin(kTurn * kVibratoHertz * time);
  });
}

Wave Chime(double hertz) {
  return Ring(hertz, {{1, 0.5, 0.9}, {1.002, 0.2, 1.1}, {2, 0.1, 0.45}, {3.01, 0.06, 0.2}, {5.4, 0.03, 0.07}}, 0.002,
              Steady);
}

Wave WoodBlock(double hertz) {
  return Ring(hertz, {{1, 0.8, 0.018}, {0.5, 0.25, 0.014}, {1.58, 0.3, 0.009}, {2.73, 0.2, 0.005}, {4.1, 0.1, 0.002}},
              0.0006, Steady);
}

Wave Drum(double hertz) {
  return Ring(hertz, {{1, 0.8, 0.16}, {1.59, 0.4, 0.09}, {2.14, 0.3, 0.06}, {2.92, 0.2, 0.03}, {5.3, 0.1, 0.012}},
              0.002, [](double time) { return 5 * std::exp(-time / 0.03); });
}

Wave Gong(double hertz) {
  const std::vector<Mode> modes{{1, 0.5, 1.1},     {1.012, 0.2, 1},   {1.51, 0.25, 0.8}, {2.02, 0.25, 0.7},
                                {2.67, 0.16, 0.6}, {3.43, 0.12, 0.5}, {4.6, 0.08, 0.35}, {6.2, 0.04, 0.25}};
  return Ring(hertz, modes, 0.012, [](double time) { return std::exp(-time / 0.4); });
}

}  // namespace yx::synth
