/*
 * Runs the background music on one looping source and keeps the on state and volume of music and
 * effects, which Init loads from the preferences. A new clip either replaces the old one at once
 * or starts a transition, which LateUpdate moves forward and EndTransition hands over to
 * PlayBackgroundMusic. A linear fade uses the one source for both clips in turn, while a crossfade
 * adds a second source for as long as it lasts. `_bgmProperty.nextClip` is set only while a
 * transition runs.
 */
#include "framework/services/audio/audio_manager.h"

#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "framework/core/extensions/node_extensions.h"

namespace yx {
namespace {

constexpr float kSilent = 0.001f;
constexpr float kMaxPitch = 3;

float Clamp01(float value) { return value > 0 ? std::min(value, 1.f) : 0; }

void PlayMusicFromSource(AudioSource& source, const AudioManager::Clip& clip, float playbackPos, float pitch) {
  source.Stop();
  source.SetClip(clip);
  source.SetPosition(playbackPos);
  source.pitch = std::clamp(pitch, -kMaxPitch, kMaxPitch);
  source.Play();
}

// Leaves Preferences::Save to the caller, so that SaveAllPreferences can set four keys and save
// once.
void StoreChannel(std::string_view muteKey, bool isOn, std::string_view volumeKey, float volume) {
  Preferences::SetInt(muteKey, isOn);
  Preferences::SetFloat(volumeKey, volume);
}

}  // namespace

void AudioManager::Init() {
  _musicOn = LoadBGMMuteStatus();
  _musicVolume = Clamp01(LoadBGMVolume());
  _soundFxOn = LoadSFXMuteStatus();
  _soundFxVolume = Clamp01(LoadSFXVolume());
  // Must follow the loads, because ConfigureMusicAudioSource copies the volume and the on state
  // into the source.
  _musicAudioSource = ConfigureMusicAudioSource(SceneObjectExtension::GetOrAddComponent<AudioSource>(GetNode()));
}

void AudioManager::LateUpdate() {
  ManageSoundEffects();
  // The order matters: a crossfade also has a nextClip, so its source is tested first. A fade-in
  // comes last, and its clock stands still while a transition runs.
  if (_crossfadeSource) {
    StepCrossFade();
  } else if (_bgmProperty.nextClip) {
    StepLinearFade();
  } else if (_fadeInSeconds > 0) {
    StepFadeIn();
  }
}

void AudioManager::SetBGMVolume(float volume) {
  _musicVolume = Clamp01(volume);
  if (_musicAudioSource) _musicAudioSource->volume = _musicVolume;
}

void AudioManager::SetSFXVolume(float volume) {
  _soundFxVolume = Clamp01(volume);
  RefreshEffects();
}

void AudioManager::ToggleMute(bool isOn) {
  ToggleBGMMute(isOn);
  ToggleSFXMute(isOn);
}

void AudioManager::ToggleBGMMute(bool isOn) {
  _musicOn = isOn;
  if (_musicAudioSource) _musicAudioSource->mute = !isOn;
}

void AudioManager::ToggleSFXMute(bool isOn) {
  _soundFxOn = isOn;
  RefreshEffects();
}

void AudioManager::SaveBGMPreferences() const {
  StoreChannel(BGMMuteKey, _musicOn, BGMVolKey, _musicVolume);
  Preferences::Save();
}

void AudioManager::SaveSFXPreferences() const {
  StoreChannel(SFXMuteKey, _soundFxOn, SFXVolKey, _soundFxVolume);
  Preferences::Save();
}

void AudioManager::SaveAllPreferences() const {
  StoreChannel(SFXMuteKey, _soundFxOn, SFXVolKey, _soundFxVolume);
  SaveBGMPreferences();
}

void AudioManager::ClearAllPreferences() const {
  for (std::string_view key : {BGMVolKey, SFXVolKey, BGMMuteKey, SFXMuteKey}) Preferences::DeleteKey(key);
  Preferences::Save();
}

bool AudioManager::LoadBGMMuteStatus() const { return Preferences::GetInt(BGMMuteKey, _musicOn) != 0; }

bool AudioManager::LoadSFXMuteStatus() const { return Preferences::GetInt(SFXMuteKey, _soundFxOn) != 0; }

float AudioManager::LoadBGMVolume() const { return Preferences::GetFloat(BGMVolKey, _musicVolume); }

float AudioManager::LoadSFXVolume() const { return Preferences::GetFloat(SFXVolKey, _soundFxVolume); }

AudioSource* AudioManager::ConfigureMusicAudioSource(AudioSource* source) const {
  source->loop = true;
  source->volume = _musicVolume;
  source->mute = !_musicOn;
  return source;
}

void AudioManager::PlayBGM(const Clip& clip, MusicTransition transition, float transitionDuration, float volume,
                           float pitch, float playbackPos) {
  if (!clip || clip == _bgmProperty.currentClip) return;
  if (transition != MusicTransition::Swift && transitionDuration > 0 && _bgmProperty.currentClip) {
    return BeginTransition(clip, transition, transitionDuration, pitch);
  }
  PlayBackgroundMusic(clip, playbackPos, pitch);
  SetBGMVolume(volume);
}

void AudioManager::FadeInMusic(float seconds) {
  if (!_musicAudioSource || !(seconds > 0)) return;
  _fadeInSeconds = seconds;
  _fadeInTime = 0;
  _musicAudioSource->volume = 0;
}

// Takes the clip by value because EndTransition passes `_bgmProperty.nextClip`, which the
// assignment below clears. That same assignment ends a linear fade, and removing the second source
// ends a crossfade.
void AudioManager::PlayBackgroundMusic(Clip clip, float playbackPos, float pitch) {
  PlayMusicFromSource(*_musicAudioSource, clip, playbackPos, pitch);
  _musicAudioSource->volume = _musicVolume;
  _bgmProperty = {.currentClip = std::move(clip)};
  if (AudioSource* second = std::exchange(_crossfadeSource, nullptr)) {
    second->Stop();
    second->Remove();
  }
}

void AudioManager::StopBGM() {
  if (IsMusicPlaying()) _musicAudioSource->Stop();
}

void AudioManager::PauseBGM() {
  if (IsMusicPlaying()) _musicAudioSource->Pause();
}

void AudioManager::ResumeBGM() {
  if (_musicAudioSource) _musicAudioSource->UnPause();
}

void AudioManager::BeginTransition(const Clip& clip, MusicTransition transition, float duration, float pitch) {
  if (_bgmProperty.nextClip) return Log::Warning("尝试在背景音乐仍处于活动状态时对背景音乐执行过渡效果");
  _bgmProperty = {_bgmProperty.currentClip, clip, transition, duration};
  // The clock starts full and runs down. With a duration of 2 s and a volume of 0.8, after 0.5 s
  // it is at 1.5 and the music at 0.8 * 0.75 = 0.6.
  _transitionTime = duration;
  _musicVolCap = _musicVolume;
  if (transition != MusicTransition::CrossFade) return;
  _crossfadeSource = ConfigureMusicAudioSource(GetNode()->AddComponent<AudioSource>());
  _crossfadeSource->volume = 0;
  PlayMusicFromSource(*_crossfadeSource, clip, 0, pitch);
}

float AudioManager::FadeMusic(float seconds) {
  _transitionTime += seconds;
  return _musicAudioSource->volume = _musicVolCap * Clamp01(_transitionTime / _bgmProperty.duration);
}

void AudioManager::StepLinearFade() {
  AudioSource& music = *_musicAudioSource;
  // The clip in the source tells which half is running: the old one fades out, then the new one
  // fades in. Each half takes the full duration, so a duration of 1 lasts about 2 s.
  if (music.Clip()->Name() == _bgmProperty.nextClip->Name()) {
    if (FadeMusic(Time::Delta()) >= _musicVolCap) EndTransition(music, 1);
  } else if (FadeMusic(-Time::Delta()) <= kSilent) {
    _transitionTime = music.volume = 0;
    PlayMusicFromSource(music, _bgmProperty.nextClip, 0, music.pitch);
  }
}

void AudioManager::StepFadeIn() {
  _fadeInTime += Time::Delta();
  _musicAudioSource->volume = _musicVolume * Clamp01(_fadeInTime / _fadeInSeconds);
  if (_fadeInTime >= _fadeInSeconds) _fadeInSeconds = 0;
}

void AudioManager::StepCrossFade() {
  const float fading = FadeMusic(-Time::Delta());
  // The two volumes add up to the cap: with 0.8, when the old clip is down to 0.6 the new one is
  // at 0.2.
  _crossfadeSource->volume = Clamp01(_musicVolCap - fading);
  // ToggleBGMMute reaches only the main source, so its state is copied on each step.
  _crossfadeSource->mute = _musicAudioSource->mute;
  if (fading <= kSilent) EndTransition(*_crossfadeSource, _crossfadeSource->pitch);
}

// Carries the music on in the main source from the position now heard. That position is read
// before PlayBackgroundMusic stops anything, as `heard` may be the source that it removes.
void AudioManager::EndTransition(const AudioSource& heard, float pitch) {
  SetBGMVolume(_musicVolCap);
  PlayBackgroundMusic(_bgmProperty.nextClip, heard.Position(), pitch);
}

}  // namespace yx
