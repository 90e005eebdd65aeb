/*
 * Keeps a clip's position by the frame clock and makes a device voice follow it. Play and
 * SetPosition only mark a start, and the next LateUpdate creates the voice if the source is
 * playing. Without a device there is no voice, yet Update still advances, loops and ends the clip.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/platform.h"
#include "engine/time/time.h"

namespace yx {
namespace {

constexpr float kHighestPitch = 3;

}  // namespace

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  if (clip == clip_) return;
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::Play() {
  // Stop rewinds, so a playing source begins again at 0. A paused one keeps its position, which is
  // how UnPause can resume through Play.
  if (IsPlaying()) Stop();
  if (!clip_ || !IsRunning()) return;
  state_ = State::Playing;
  voice_.reset();
  justStarted_ = true;
}

void AudioSource::Stop() {
  state_ = State::Stopped;
  position_ = 0;
  voice_.reset();
}

void AudioSource::Pause() {
  if (!IsPlaying()) return;
  state_ = State::Paused;
  voice_.reset();
}

void AudioSource::UnPause() {
  if (state_ == State::Paused) Play();
}

void AudioSource::SetPosition(float seconds) {
  position_ = clip_ && seconds > 0 ? std::min(seconds, clip_->Length()) : 0;
  voice_.reset();
  justStarted_ = true;
}

// A pitch of 5 counts as 3; zero, a negative or NaN gives 0, which holds the position still.
float AudioSource::Speed() const { return pitch > 0 ? std::min(pitch, kHighestPitch) : 0; }

void AudioSource::Update() {
  if (!IsPlaying() || justStarted_) return;
  position_ += Time::Delta(Clock::Real) * Speed();
  if (position_ < clip_->Length()) return;
  if (loop) {
    // At 2.1 seconds in a clip of 2, play goes on from 0.1, so the overrun is not lost.
    position_ = std::fmod(position_, clip_->Length());
  } else if (voice_ && voice_->IsBusy()) {
    // The device runs a little behind the frame clock, and is left to finish.
    position_ = clip_->Length();
  } else {
    Stop();
  }
}

void AudioSource::LateUpdate() {
  const bool starting = std::exchange(justStarted_, false);
  if (!IsPlaying()) return;
  AudioDevice* device = starting ? Platform::Current().Audio() : nullptr;
  if (device) voice_ = device->CreateVoice(clip_);
  if (voice_) voice_->Update(position_, mute || !(volume > 0) ? 0 : std::min(volume, 1.f), Speed(), loop);
}

}  // namespace yx
