#pragma once

#include <memory>

namespace yx {

class AudioClip;

/// One sounding of a clip, which falls silent when it is destroyed.
class AudioVoice {
 public:
  virtual ~AudioVoice() = default;
  /// Called every frame. The voice starts, at `seconds`, in the first call by which its clip is decoded.
  virtual void Update(double seconds, float gain, float pitch, bool loop) = 0;
  /// Whether it is sounding.
  virtual bool IsBusy() const = 0;
};

/// The loudspeakers.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  /// The system's default device, or null when there is none.
  static std::unique_ptr<AudioDevice> Open();

  virtual std::unique_ptr<AudioVoice> CreateVoice(std::shared_ptr<AudioClip> clip) = 0;
};

}  // namespace yx
