#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace yx {

/// A sound, kept as its file's bytes and decoded only when a device plays it.
class AudioClip : public Asset {
 public:
  ~AudioClip() override;

  /// From the bytes of an .ogg or .wav file. Null when they are not a mono or stereo sound.
  static std::shared_ptr<AudioClip> FromBytes(std::string bytes);

  /// In seconds.
  float Length() const { return static_cast<float>(static_cast<double>(frames_) / frequency_); }
  int64_t Samples() const { return frames_; }
  int Frequency() const { return frequency_; }
  int Channels() const { return channels_; }
  /// The channels interleaved. Any thread may call it.
  std::vector<int16_t> Decode() const;

 private:
  AudioClip() = default;

  std::string bytes_;
  int64_t frames_ = 0;
  int frequency_ = 1, channels_ = 1;
};

}  // namespace yx
