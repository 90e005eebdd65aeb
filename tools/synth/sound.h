#pragma once

#include <span>
#include <vector>

namespace yx::synth {

inline constexpr int kSampleRate = 32000;

/// A stereo recording that grows as things are mixed into it.
class Sound {
 public:
  /// `pan` runs from -1, left, to 1.
  void Mix(std::span<const float> mono, double atSeconds, float gain, float pan = 0);
  /// Adds a hall whose echo dies away in about `seconds`.
  void Reverberate(float seconds, float wet);
  /// Lays all that rings on past that length over the start, so that the end runs into the beginning.
  void FoldIntoLoop(double seconds);
  /// Cuts to that length, fading the last third out.
  void FadeOutBy(double seconds);
  /// Scales the loudest tenth of a second to that level, as far as the peaks have room.
  void Level(float decibels);
  /// Scales it to that integrated loudness, in LUFS, and then holds its true peak under `ceiling`, in dBTP, by turning
  /// down the few moments that would pass it. `loops` counts the start as following the end.
  void LevelLoudness(float lufs, float ceiling, bool loops = false);
  /// Multiplies every sample by `gain(seconds)`.
  template <class Gain>
  void Shape(Gain gain) {
    for (size_t at = 0; at < samples_.size(); at += 2) {
      const auto g = static_cast<float>(gain(at / 2.0 / kSampleRate));
      samples_[at] *= g;
      samples_[at + 1] *= g;
    }
  }

  float PeakDecibels() const;
  float LoudestDecibels() const;
  /// The integrated loudness of the whole, gated as a loudness meter gates it, in LUFS.
  float LoudnessUnits() const;
  /// The highest peak between samples as well as on them, from four times as many, in dBTP.
  float TruePeakDecibels() const;
  double Seconds() const { return samples_.size() / 2.0 / kSampleRate; }
  /// Left and right in turn.
  const std::vector<float>& Samples() const { return samples_; }
  std::vector<float>& Samples() { return samples_; }

 private:
  std::vector<float> samples_;
};

}  // namespace yx::synth
