#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace yx {

/// Reads a clip's samples a piece at a time, so that a long one is never held decoded. It reads the clip's bytes,
/// so the clip must outlive it. One thread at a time may use it.
class AudioStream {
 public:
  ~AudioStream();
  /// Whole frames, their channels interleaved, as many as `to` holds or the clip has left. Returns the samples read.
  size_t Read(std::span<int16_t> to);
  void Seek(int64_t frame);

 private:
  friend class AudioClip;
  struct File;
  explicit AudioStream(std::unique_ptr<File> file);
  std::unique_ptr<File> file_;
};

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
  std::unique_ptr<AudioStream> Stream() const;

 private:
  AudioClip() = default;

  std::string bytes_;
  int64_t frames_ = 0;
  int frequency_ = 1, channels_ = 1;
};

}  // namespace yx
