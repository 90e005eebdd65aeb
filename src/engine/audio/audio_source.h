#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/scene/component.h"

namespace yx {

/// Plays one clip at a time. Its position advances on the frame's real clock, with or without a sound device.
class AudioSource : public Component {
 public:
  float volume = 1;  ///< From 0 to 1.
  float pitch = 1;   ///< Also the speed.
  bool loop = false;
  bool mute = false;

  const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
  /// Another clip stops the one that plays.
  void SetClip(std::shared_ptr<AudioClip> clip);

  /// Starts again if it is playing, and otherwise from `Position`.
  void Play();
  /// Also rewinds, as reaching the end does.
  void Stop();
  void Pause();
  void UnPause();
  /// False while paused.
  bool IsPlaying() const { return state_ == State::Playing; }
  bool IsPaused() const { return state_ == State::Paused; }

  /// In seconds from the clip's start.
  float Position() const { return static_cast<float>(position_); }
  void SetPosition(float seconds);

 protected:
  void OnDisable() override { Stop(); }

 private:
  enum class State { Stopped, Playing, Paused };

  void Update() override;
  void LateUpdate() override;
  float Speed() const;

  std::shared_ptr<AudioClip> clip_;
  std::unique_ptr<AudioVoice> voice_;
  State state_ = State::Stopped;
  double position_ = 0;
  bool justStarted_ = false;
};

}  // namespace yx
