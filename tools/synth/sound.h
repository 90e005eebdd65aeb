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

  float PeakDecibels() const;
  float LoudestDecibels() const;
  double Seconds() const { return samples_.size() / 2.0 / kSampleRate; }
  /// Left and right in turn.
  const std::vector<float>& Samples() const { return samples_; }

 private:
  std::vector<float> samples_;
};

}  // namespace yx::synth
