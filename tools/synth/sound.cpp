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

size_t SampleIndex(double seconds) { return 2 * static_cast<size_t>(std::llround(seconds * kSampleRate)); }

/// Eight delay lines that feed one another, each losing its highs faster than its lows.
class Hall {
 public:
  explicit Hall(float seconds) {
    constexpr int kLengths[] = {967, 1201, 1453, 1693, 1949, 2213, 2543, 2879};
    for (size_t i = 0; i < lines_.size(); ++i) {
      lines_[i].delay.resize(kLengths[i]);
      lines_[i].gain = std::pow(0.001f, kLengths[i] / (seconds * kSampleRate));
    }
  }

  std::array<float, 2> Echo(float input) {
    constexpr float kBrightness = 0.55f;
    std::array<float, 2> output{};
    for (size_t i = 0; i < lines_.size(); ++i) {
      Line& line = lines_[i];
      line.heard += kBrightness * (line.delay[time_ % line.delay.size()] * line.gain - line.heard);
      output[i % 2] += line.heard;
    }
    const float reflected = (output[0] + output[1]) * 2 / lines_.size();
    for (size_t i = 0; i < lines_.size(); ++i) {
      Line& line = lines_[i];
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
  const float angle = (pan + 1) * std::numbers::pi_v<float> / 4;
  const float left = gain * std::cos(angle), right = gain * std::sin(angle);
  size_t at = SampleIndex(atSeconds);
  samples_.resize(std::max(samples_.size(), at + 2 * mono.size()));
  for (float sample : mono) {
    samples_[at++] += sample * left;
    samples_[at++] += sample * right;
  }
}

void Sound::Reverberate(float seconds, float wet) {
  Hall hall(seconds);
  samples_.resize(samples_.size() + SampleIndex(seconds));
  for (size_t at = 0; at < samples_.size(); at += 2) {
    const auto [left, right] = hall.Echo((samples_[at] + samples_[at + 1]) / 2);
    samples_[at] += left * wet;
    samples_[at + 1] += right * wet;
  }
}

void Sound::FoldIntoLoop(double seconds) {
  const size_t length = SampleIndex(seconds);
  for (size_t at = length; at < samples_.size(); ++at) samples_[at % length] += samples_[at];
  samples_.resize(length);
}

void Sound::FadeOutBy(double seconds) {
  samples_.resize(SampleIndex(seconds));
  const size_t fade = samples_.size() / 3;
  for (size_t left = 0; left < fade; ++left) {
    samples_[samples_.size() - 1 - left] *= (1 - std::cos(std::numbers::pi * left / fade)) / 2;
  }
}

void Sound::Level(float decibels) {
  const float gain = std::pow(10.f, std::min(decibels - LoudestDecibels(), kHighestPeak - PeakDecibels()) / 20);
  for (float& sample : samples_) sample *= gain;
}

float Sound::PeakDecibels() const {
  const auto [low, high] = std::ranges::minmax(samples_);
  return 20 * std::log10(std::max(-low, high));
}

float Sound::LoudestDecibels() const {
  const size_t window = SampleIndex(0.1);
  double loudest = 0;
  for (size_t at = 0; at + window <= samples_.size(); at += window / 4) {
    const float* first = &samples_[at];
    loudest = std::max(loudest, std::inner_product(first, first + window, first, 0.0) / window);
  }
  return static_cast<float>(10 * std::log10(loudest));
}

}  // namespace yx::synth
