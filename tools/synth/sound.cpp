/*
 * Builds a stereo recording in one buffer of interleaved floats, left before right, and measures
 * and scales it there. Parts are mixed in first, and the hall then lengthens the buffer to hold
 * its echo. Folding into a loop or fading out sets the final length, so either belongs after the
 * hall, or the tail is not included. Levelling comes last, because its gains follow from
 * measurements of the buffer as it stands. The helper classes keep filter state or a kernel, and
 * the buffer is the only state that lasts between calls.
 */
#include "sound.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>

namespace yx::synth {
namespace {

/// Leaves room for the encoder's overshoot, and for the music under an effect.
constexpr float kHighestPeak = -6;

// Rounds to a whole frame before doubling, so the index is even and falls on a left sample; 0.1 s
// gives 3200 frames and index 6400. Halve it for a count of frames. The time must not be negative,
// as the result is unsigned.
size_t SampleIndex(double seconds) { return 2 * static_cast<size_t>(std::llround(seconds * kSampleRate)); }

/// Eight delay lines that feed one another, each losing its highs faster than its lows.
class Hall {
 public:
  explicit Hall(float seconds) {
    // The lengths share no common factor, so the repeats of the different lines seldom coincide
    // and the echo does not ring at one pitch.
    constexpr int kLengths[] = {967, 1201, 1453, 1693, 1949, 2213, 2543, 2879};
    for (size_t i = 0; i < lines_.size(); ++i) {
      lines_[i].delay.resize(kLengths[i]);
      // Each line loses 60 dB in `seconds`, whatever its length: a longer one is passed fewer
      // times and so loses more on each pass. For 3 s the gain is about 0.93 at 967 samples and
      // 0.81 at 2879.
      lines_[i].gain = std::pow(0.001f, kLengths[i] / (seconds * kSampleRate));
    }
  }

  std::array<float, 2> Echo(float input) {
    constexpr float kBrightness = 0.55f;
    std::array<float, 2> output{};
    for (size_t i = 0; i < lines_.size(); ++i) {
      Line& line = lines_[i];
      // A one-pole low-pass: low frequencies pass with the line's gain alone, while high ones lose
      // more on every round.
      line.heard += kBrightness * (line.delay[time_ % line.delay.size()] * line.gain - line.heard);
      output[i % 2] += line.heard;
    }
    // Subtracting twice the mean from every line mirrors the eight values without changing their
    // total energy, so only the gains and the low-pass make the echo decay. All lines must be read
    // before any is written.
    const float reflected = (output[0] + output[1]) * 2 / lines_.size();
    for (size_t i = 0; i < lines_.size(); ++i) {
      Line& line = lines_[i];
      // The slot just read is overwritten, which makes the delay exactly the line's length. The
      // input enters half the lines inverted, two of the four on each side.
      line.delay[time_ % line.delay.size()] = (i & 2 ? input : -input) + line.heard - reflected;
    }
    ++time_;
    return output;
  }

 private:
  struct Line {
    std::vector<float> delay;
    float gain = 0, heard = 0;
  };

  std::array<Line, 8> lines_;
  size_t time_ = 0;
};

}  // namespace

void Sound::Mix(std::span<const float> mono, double atSeconds, float gain, float pan) {
  // Maps pan to a quarter circle, so that left and right keep the same summed power: the centre
  // gives each side 0.707 of the gain, and -1 gives all to the left.
  const float angle = (pan + 1) * std::numbers::pi_v<float> / 4;
  const float left = gain * std::cos(angle), right = gain * std::sin(angle);
  size_t at = SampleIndex(atSeconds);
  // Only ever grows, with silence in the new part. `mono` must not view this sound's own samples,
  // since growing may move them.
  samples_.resize(std::max(samples_.size(), at + 2 * mono.size()));
  for (float sample : mono) {
    samples_[at++] += sample * left;
    samples_[at++] += sample * right;
  }
}

void Sound::Reverberate(float seconds, float wet) {
  Hall hall(seconds);
  // The added silence gives the echo room to die away after the last input.
  samples_.resize(samples_.size() + SampleIndex(seconds));
  for (size_t at = 0; at < samples_.size(); at += 2) {
    const auto [left, right] = hall.Echo((samples_[at] + samples_[at + 1]) / 2);
    samples_[at] += left * wet;
    samples_[at + 1] += right * wet;
  }
}

void Sound::FoldIntoLoop(double seconds) {
  const size_t length = SampleIndex(seconds);
  // The modulo wraps tails longer than one loop too: with a length of 10 s, what sounds at 12 s
  // and at 22 s both lands on 2 s. The length must be above zero; a shorter sound is padded with
  // silence.
  for (size_t at = length; at < samples_.size(); ++at) samples_[at % length] += samples_[at];
  samples_.resize(length);
}

void Sound::FadeOutBy(double seconds) {
  samples_.resize(SampleIndex(seconds));
  const size_t fade = samples_.size() / 3;
  for (size_t left = 0; left < fade; ++left) {
    // Half a cosine, counted back from the end: the last sample becomes 0, the middle of the fade
    // is halved, and the gain nears 1 where the fade begins.
    samples_[samples_.size() - 1 - left] *= (1 - std::cos(std::numbers::pi * left / fade)) / 2;
  }
}

void Sound::Level(float decibels) {
  // The smaller of two gains wins. With the loudest window at -20, a target of -14 and a peak at
  // -8, the target asks for 6 dB but the peak leaves only 2.
  const float gain = std::pow(10.f, std::min(decibels - LoudestDecibels(), kHighestPeak - PeakDecibels()) / 20);
  for (float& sample : samples_) sample *= gain;
}

namespace {

/// One biquad section, run over one channel.
struct Biquad {
  // Coefficients are already divided by a0. The x and y fields remember the last two inputs and
  // outputs, so each channel needs its own fresh copy.
  double b0, b1, b2, a1, a2, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  double operator()(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

/// The loudness meter's weighting: a shelf that lifts the highs as the head does, and a cut below 38 Hz.
std::array<Biquad, 2> Weighting() {
  // The tangent fits each corner frequency to kSampleRate, so the coefficients follow if that rate
  // changes.
  const double shelfK = std::tan(std::numbers::pi * 1681.974450955533 / kSampleRate), q = 0.7071752369554196;
  const double vh = std::pow(10, 3.999843853973347 / 20), vb = std::pow(vh, 0.4996667741545416);
  const double a0 = 1 + shelfK / q + shelfK * shelfK;
  const Biquad shelf{(vh + vb * shelfK / q + shelfK * shelfK) / a0, 2 * (shelfK * shelfK - vh) / a0,
                     (vh - vb * shelfK / q + shelfK * shelfK) / a0, 2 * (shelfK * shelfK - 1) / a0,
                     (1 - shelfK / q + shelfK * shelfK) / a0};
  const double cutK = std::tan(std::numbers::pi * 38.13547087602444 / kSampleRate), cutQ = 0.5003270373238773;
  const double c0 = 1 + cutK / cutQ + cutK * cutK;
  const Biquad cut{1, -2, 1, 2 * (cutK * cutK - 1) / c0, (1 - cutK / cutQ + cutK * cutK) / c0};
  return {shelf, cut};
}

/// The four points between two samples and the sample itself, from a windowed sinc over 16 neighbours.
class Oversampler {
 public:
  static constexpr int kPhases = 4, kTaps = 16;
  Oversampler() {
    for (int phase = 0; phase < kPhases; ++phase) {
      for (int tap = 0; tap < kTaps; ++tap) {
        // The distance from the wanted point to each neighbour, in samples. In phase 0, tap 7
        // gives 0 and the others whole numbers, where the sinc vanishes, so that phase returns the
        // sample itself.
        const double x = tap - kTaps / 2 + 1 - static_cast<double>(phase) / kPhases;
        const double sinc = x == 0 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
        const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * x / (kTaps / 2));
        kernel_[phase][tap] = sinc * window;
      }
    }
  }
  /// The highest absolute value around `at`, of one channel of interleaved stereo.
  double Around(const std::vector<float>& samples, size_t at, size_t channel) const {
    const auto frames = static_cast<std::ptrdiff_t>(samples.size() / 2), frame = static_cast<std::ptrdiff_t>(at);
    double highest = 0;
    for (int phase = 0; phase < kPhases; ++phase) {
      double sum = 0;
      for (int tap = 0; tap < kTaps; ++tap) {
        // Neighbours wrap round both ends, so the start counts as following the end even in a
        // sound that does not loop. Adding `frames` mends the negative remainder before the first
        // frame.
        const std::ptrdiff_t from = ((frame + tap - kTaps / 2 + 1) % frames + frames) % frames;
        sum += kernel_[phase][tap] * samples[2 * from + channel];
      }
      highest = std::max(highest, std::abs(sum));
    }
    return highest;
  }

 private:
  std::array<std::array<double, kTaps>, kPhases> kernel_{};
};

}  // namespace

float Sound::LoudnessUnits() const {
  const size_t block = SampleIndex(0.4) / 2, hop = block / 4, frames = samples_.size() / 2;
  std::vector<double> energy(frames);
  for (size_t channel : {0u, 1u}) {
    // New filters for each channel, so that the right does not start with the left's history.
    auto [shelf, cut] = Weighting();
    for (size_t at = 0; at < frames; ++at) {
      const double weighted = cut(shelf(samples_[2 * at + channel]));
      energy[at] += weighted * weighted;
    }
  }
  std::vector<double> blocks;
  for (size_t at = 0; at + block <= frames; at += hop) {
    blocks.push_back(std::accumulate(energy.begin() + at, energy.begin() + at + block, 0.0) / block);
  }
  const auto loudness = [](double mean) { return -0.691 + 10 * std::log10(mean); };
  const auto gatedMean = [&](double threshold) {
    double sum = 0;
    size_t count = 0;
    for (double mean : blocks) {
      if (loudness(mean) > threshold) sum += mean, ++count;
    }
    // Stands in for an empty selection, so that silence or a sound shorter than one block measures
    // about -120.7 rather than minus infinity.
    return count ? sum / count : 1e-12;
  };
  // The second gate lies 10 below the mean of what passed the first. With half the blocks at -20
  // and half at -40, that mean is about -23, the gate -33, and the result -20.
  const double relative = loudness(gatedMean(-70)) - 10;
  return static_cast<float>(loudness(gatedMean(std::max(-70.0, relative))));
}

float Sound::TruePeakDecibels() const {
  const Oversampler oversampler;
  double highest = 0;
  for (size_t at = 0; at < samples_.size(); ++at) {
    // Only near a loud sample can a peak between samples be loud.
    if (std::abs(samples_[at]) * 1.5 < highest) continue;
    highest = std::max(highest, oversampler.Around(samples_, at / 2, at % 2));
  }
  return static_cast<float>(20 * std::log10(highest));
}

void Sound::LevelLoudness(float lufs, float ceiling, bool loops) {
  const Oversampler oversampler;
  const size_t frames = samples_.size() / 2;
  // The limiter looks 5 ms ahead and lets go over 300 ms, so that it is not heard to pump.
  const size_t ahead = SampleIndex(0.005) / 2;
  const double release = std::exp(-1 / (0.3 * kSampleRate));
  // Limiting takes away some loudness, so each pass measures again and makes up for the loss. The
  // limiter ends every pass, which gives the ceiling the last word over the loudness.
  for (int pass = 0; pass < 3; ++pass) {
    const float gain = std::pow(10.f, (lufs - LoudnessUnits()) / 20);
    for (float& sample : samples_) sample *= gain;
    const double most = std::pow(10.0, ceiling / 20);
    std::vector<float> needed(frames, 1);
    for (size_t at = 0; at < frames; ++at) {
      const double peak = std::max(std::abs(samples_[2 * at]), std::abs(samples_[2 * at + 1]));
      if (peak * 1.5 < most) continue;
      const double highest = std::max(oversampler.Around(samples_, at, 0), oversampler.Around(samples_, at, 1));
      // For a ceiling of -1 dBTP `most` is about 0.891, so a peak of 1.2 needs a factor of about
      // 0.743.
      if (highest > most) needed[at] = static_cast<float>(most / highest);
    }
    // Each reduction is reached within the look-ahead and released slowly; a loop is run twice, so that its end
    // carries into its start.
    std::vector<float> applied(frames, 1);
    double held = 1;
    for (int round = 0; round < (loops ? 2 : 1); ++round) {
      for (size_t at = 0; at < frames; ++at) {
        // Drops at once to what is needed, then recovers: from 0.5, with nothing further needed,
        // it is back at about 0.82 after 300 ms.
        held = std::min<double>(needed[at], 1 - (1 - held) * release);
        applied[at] = std::min(applied[at], static_cast<float>(held));
      }
    }
    // A ramp down over the look-ahead before each point, so that no reduction starts with a step.
    std::vector<float> smoothed(applied);
    for (size_t at = 0; at < frames; ++at) {
      for (size_t back = 1; back <= ahead && applied[at] < 1; ++back) {
        const size_t before = loops ? (at + frames - back) % frames : at >= back ? at - back : 0;
        // With 160 frames of look-ahead and a factor of 0.8, the ramp stands at 0.9 80 frames
        // earlier. It stops where the gain is already as low, which during a release is at its
        // first step.
        const float ramp = applied[at] + (1 - applied[at]) * back / ahead;
        if (ramp >= smoothed[before]) break;
        smoothed[before] = ramp;
      }
    }
    for (size_t at = 0; at < frames; ++at) {
      samples_[2 * at] *= smoothed[at];
      samples_[2 * at + 1] *= smoothed[at];
    }
  }
}

float Sound::PeakDecibels() const {
  // Needs at least one sample, as an empty range has no minimum or maximum.
  const auto [low, high] = std::ranges::minmax(samples_);
  return 20 * std::log10(std::max(-low, high));
}

float Sound::LoudestDecibels() const {
  const size_t window = SampleIndex(0.1);
  double loudest = 0;
  // Windows overlap by three quarters, so a loud moment is not split between two. A sound shorter
  // than one window yields minus infinity, and then the peak alone decides the gain in Level.
  for (size_t at = 0; at + window <= samples_.size(); at += window / 4) {
    const float* first = &samples_[at];
    loudest = std::max(loudest, std::inner_product(first, first + window, first, 0.0) / window);
  }
  return static_cast<float>(10 * std::log10(loudest));
}

}  // namespace yx::synth
