/*
 * Turns a pitch and a manner of playing into a single-channel wave. Struck and plucked bodies are
 * lists of decaying modes, summed by Ring, which can bend the pitch, or by RingSteady, which
 * cannot; StringModes works out such a list for a string. Voice is built apart, from harmonics
 * weighted by Formant and from filtered noise. Nothing is kept between calls, so the same
 * arguments give the same wave.
 */
#include "instruments.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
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
  // The slowest mode sets the length, so the list must not be empty.
  const double longest = std::ranges::max(modes, {}, &Mode::decaySeconds).decaySeconds;
  Wave wave(static_cast<size_t>(longest * kDecaysHeard * kSampleRate));
  double phase = 0;
  for (size_t i = 0; i < wave.size(); ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    double sum = 0;
    for (const auto& [ratio, level, decay] : modes) {
      // The modes share one phase, so a bend moves them all by the same interval and their ratios
      // hold.
      if (time < decay * kDecaysHeard) sum += level * std::exp(-time / decay) * std::sin(phase * ratio);
    }
    // The first sample divides zero by the attack, which must therefore be above zero.
    wave[i] = static_cast<float>(sum * std::min(time / attackSeconds, 1.0));
    // The phase is summed step by step because the pitch moves; hertz times time would jump
    // whenever the bend changed.
    phase += kTurn * hertz * std::exp2(bend(time) / 12) / kSampleRate;
  }
  return wave;
}

double Steady(double) { return 0; }

/// `Ring` for a body that keeps its pitch: each mode is a phasor that turns and shrinks, with no sine per sample.
Wave RingSteady(double hertz, const std::vector<Mode>& modes, double attackSeconds, double decaysHeard = kDecaysHeard) {
  const double longest = std::ranges::max(modes, {}, &Mode::decaySeconds).decaySeconds;
  Wave wave(static_cast<size_t>(longest * decaysHeard * kSampleRate));
  for (const auto& [ratio, level, decay] : modes) {
    const double turn = kTurn * hertz * ratio / kSampleRate, shrink = std::exp(-1 / (decay * kSampleRate));
    // One complex multiplication by this step turns the phasor by a sample's angle and shrinks it
    // by a sample's decay.
    const double stepRe = shrink * std::cos(turn), stepIm = shrink * std::sin(turn);
    double re = level, im = 0;
    const size_t heard = std::min(wave.size(), static_cast<size_t>(decay * decaysHeard * kSampleRate));
    for (size_t i = 0; i < heard; ++i) {
      // The imaginary part is the sine, so each mode starts from zero.
      wave[i] += static_cast<float>(im);
      const double nextRe = re * stepRe - im * stepIm;
      im = re * stepIm + im * stepRe;
      re = nextRe;
    }
  }
  const auto attack = static_cast<size_t>(attackSeconds * kSampleRate);
  // An attack shorter than one sample skips the loop, and with it a division by zero.
  for (size_t i = 0; i < std::min(attack, wave.size()); ++i) wave[i] *= static_cast<float>(i) / attack;
  return wave;
}

/// A small noise source that repeats from its seed.
class Noise {
 public:
  // The 1 gives seed 0 a state other than zero, which the shifts could never leave.
  explicit Noise(unsigned seed) : state_(seed * 2654435761u + 1) {}
  float operator()() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.f - 1;
  }

 private:
  uint32_t state_;
};

/// A two-pole band pass of constant peak gain.
class BandPass {
 public:
  BandPass(double hertz, double q) {
    const double w = kTurn * hertz / kSampleRate, alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
    b0_ = alpha / a0;
    a1_ = -2 * std::cos(w) / a0;
    a2_ = (1 - alpha) / a0;
  }
  float operator()(float x) {
    // The weight of x1 is zero and that of x2 is minus b0, so a constant input cancels out.
    const double y = b0_ * (x - x2_) - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
  }

 private:
  double b0_, a1_, a2_, x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

/// How much a hollow "oo" lets through at that frequency: two soft formants over a floor.
double Formant(double hertz) {
  // Each peak is 1 at its centre and falls to a half one width away.
  const auto peak = [hertz](double centre, double width) { return 1 / (1 + std::pow((hertz - centre) / width, 2)); };
  return 0.06 + peak(420, 160) + 0.45 * peak(880, 220) + 0.08 * peak(2600, 400);
}

double Smooth(double time, double from, double to) {
  // The ends must differ; outside them the curve stays at 0 or 1.
  const double t = std::clamp((time - from) / (to - from), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

std::vector<Mode> StringModes(double hertz, const Touch& touch) {
  constexpr double kPluckPoint = 0.14, kStiffness = 0.00006;
  // Higher strings die sooner: with a ring of 1, 0.95 s at 300 Hz but about 0.70 s at 600 Hz.
  const double decay = 0.95 * touch.ring * std::pow(300 / hertz, 0.45);
  // A string also swings sideways, a shade out of tune and for longer, which makes the note bloom.
  std::vector<Mode> modes{{1.0011, 0.14, decay * 1.4}, {2.0016, 0.08, decay}};
  // At 600 Hz the limit leaves 14 partials, since the 15th would lie at 9000 exactly.
  for (int n = 1; n <= 24 && n * hertz < kHighestPartial; ++n) {
    // A pluck at 0.14 of the length nearly silences the 7th partial, whose sine is about 0.06.
    // More brightness makes the levels fall more slowly with n.
    const double level = std::sin(std::numbers::pi * n * kPluckPoint) / std::pow(n, 2.25 - touch.brightness);
    const double damping = 1 + 0.22 * (n - 1) + std::pow(n * hertz / 2200, 2);
    // Stiffness stretches the upper partials, the 24th to about 24.4 times the fundamental, and
    // leaves the first in place.
    modes.push_back({n * std::sqrt(1 + kStiffness * (n * n - 1)), level, decay / damping});
  }
  // The knock of the sound board.
  modes.push_back({185 / hertz, 0.1 * touch.brightness, 0.025});
  // Ring multiplies the ratio by the note's hertz, so dividing by it here keeps the knock at the
  // same pitch on every string, apart from the bend.
  modes.push_back({2700 / hertz, 0.07 * touch.brightness, 0.004});
  return modes;
}

}  // namespace

double Pitch(int step) {
  constexpr int kSemitones[] = {0, 2, 4, 7, 9};
  constexpr double kTonic = 293.665;
  // The second remainder keeps the degree from 0 to 4 for steps below zero: step -1 gives degree 4
  // and octave -1, about 246.9 Hz.
  const int degree = (step % 5 + 5) % 5;
  const int octave = (step - degree) / 5;
  return kTonic * std::exp2(octave + kSemitones[degree] / 12.0);
}

Wave Pluck(double hertz, Touch touch) {
  constexpr double kVibratoHertz = 4.8;
  return Ring(hertz, StringModes(hertz, touch), 0.002, [touch](double time) {
    // A positive slide starts above the note, holds for 0.07 s and is gone by 0.26 s.
    return touch.slide * (1 - Smooth(time, 0.07, 0.26)) +
           touch.vibrato * Smooth(time, 0.25, 0.7) * std::sin(kTurn * kVibratoHertz * time);
  });
}

Wave Chime(double hertz) {
  // The two close modes beat: at 587 Hz they differ by about 1.2 Hz.
  return RingSteady(hertz, {{1, 0.5, 0.9}, {1.002, 0.2, 1.1}, {2, 0.1, 0.45}, {3.01, 0.06, 0.2}, {5.4, 0.03, 0.07}},
                    0.002);
}

Wave Bowl(double hertz) {
  const std::vector<Mode> modes{{1, 0.5, 5.5},     {1.0031, 0.35, 5}, {2.74, 0.22, 2.4},   {2.747, 0.16, 2.1},
                                {5.14, 0.08, 1.1}, {8.43, 0.04, 0.5}, {0.998, 0.12, 0.02}, {12.3, 0.02, 0.15}};
  // Six decay times instead of eight end the longest mode at 33 s, about 52 decibels down.
  return RingSteady(hertz, modes, 0.004, 6);
}

Wave Voice(double hertz, Breath breath) {
  constexpr double kTakeUp = 0.45, kRelease = 0.9, kVibratoHertz = 5.1;
  Wave wave(static_cast<size_t>((breath.seconds + kRelease) * kSampleRate));
  // At 293.665 Hz this comes to 20 partials; a high note still keeps its first.
  int partials = 1;
  while ((partials + 1) * hertz < 6000 && partials < 24) ++partials;
  std::vector<double> levels(partials + 1);
  // The index is the harmonic's number. The formants stay at fixed hertz, so the balance of
  // harmonics changes with the note.
  for (int k = 1; k <= partials; ++k) levels[k] = Formant(k * hertz) / std::pow(k, 0.7);
  Noise noise(breath.seed);
  BandPass pitched(2 * hertz, 6), wide(1100, 0.8);
  double phase = 0;
  for (size_t i = 0; i < wave.size(); ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    // Take-up and release are multiplied, so a note shorter than the take-up still swells and
    // fades without a step.
    const double swell = Smooth(time, 0, kTakeUp) * (1 - Smooth(time, breath.seconds, breath.seconds + kRelease)) *
                         (0.9 + 0.1 * std::sin(kTurn * time / (breath.seconds + 1.5)));
    // The sign is the reverse of Pluck's: a positive slide starts below the note.
    const double bend = -breath.slide * (1 - Smooth(time, 0.05, 0.4)) +
                        breath.vibrato * Smooth(time, 0.5, 1.6) * std::sin(kTurn * kVibratoHertz * time);
    phase += kTurn * hertz * std::exp2(bend / 12) / kSampleRate;
    // The partials by the recurrence of sines, which costs a multiplication each.
    const double s1 = std::sin(phase), twoCos = 2 * std::cos(phase);
    // Each next sine is 2 cos(phase) times the current one less the previous, starting from sin(0)
    // = 0.
    double previous = 0, current = s1, tone = 0;
    for (int k = 1; k <= partials; ++k) {
      tone += levels[k] * current;
      const double next = twoCos * current - previous;
      previous = current;
      current = next;
    }
    // More air while the note is taken up, as a player's breath finds the pitch.
    const float grain = noise();
    // The air starts at 3.5 times its share and settles by 0.25 s.
    const double air = breath.air * (1 + 2.5 * (1 - Smooth(time, 0, 0.25)));
    const double breathing = 3.5 * pitched(grain) + 0.9 * wide(grain);
    wave[i] = static_cast<float>(swell * (0.5 * tone + air * breathing));
  }
  return wave;
}

Wave WoodBlock(double hertz) {
  // The longest mode ends the knock after 0.144 s.
  return Ring(hertz, {{1, 0.8, 0.018}, {0.5, 0.25, 0.014}, {1.58, 0.3, 0.009}, {2.73, 0.2, 0.005}, {4.1, 0.1, 0.002}},
              0.0006, Steady);
}

Wave Drum(double hertz) {
  return Ring(hertz, {{1, 0.8, 0.16}, {1.59, 0.4, 0.09}, {2.14, 0.3, 0.06}, {2.92, 0.2, 0.03}, {5.3, 0.1, 0.012}},
              0.002, [](double time) { return 5 * std::exp(-time / 0.03); });
}

Wave LowDrum(double hertz) {
  // The mode an octave below decays slowest, so it outlasts the fundamental and sets the length of
  // 3.2 s.
  return Ring(hertz, {{1, 0.9, 0.32}, {1.5, 0.3, 0.16}, {2.2, 0.12, 0.07}, {0.5, 0.2, 0.4}}, 0.009,
              [](double time) { return 2 * std::exp(-time / 0.08); });
}

Wave Gong(double hertz) {
  const std::vector<Mode> modes{{1, 0.5, 1.1},     {1.012, 0.2, 1},   {1.51, 0.25, 0.8}, {2.02, 0.25, 0.7},
                                {2.67, 0.16, 0.6}, {3.43, 0.12, 0.5}, {4.6, 0.08, 0.35}, {6.2, 0.04, 0.25}};
  // The pitch starts a semitone high and sinks to the note.
  return Ring(hertz, modes, 0.012, [](double time) { return std::exp(-time / 0.4); });
}

}  // namespace yx::synth
