#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/task.h"
#include "framework/core/singleton.h"
#include "framework/services/audio/sound_effect.h"

namespace yx {

enum class MusicTransition { Swift = 0, LinearFade = 1, CrossFade = 2 };

/// Where a clip comes from: the built-in files, the content loader or a download.
enum class AudioLoadType { Res = 0, AA = 1, Url = 2 };

/// The music, the sound effects and their stored settings.
///
/// A form that takes a path loads the clip first, and must be awaited or spawned like any task:
/// `Spawn(kApplication, AudioManager::Instance().PlayBGM("BGM-Final"));`
class AudioManager : public MonoSingleton<AudioManager> {
 public:
  using Clip = std::shared_ptr<AudioClip>;

  struct PlayListItem {
    std::string keyOrPath;
    Clip clip;
    AudioLoadType loadType = AudioLoadType::AA;
  };

  static constexpr std::string_view BGMVolKey = "BGMVol", SFXVolKey = "SFXVol";
  /// These two hold 1 when the sound is on.
  static constexpr std::string_view BGMMuteKey = "BGMMute", SFXMuteKey = "SFXMute";

  /// `PlayOneShot` of a content key for a caller that does not wait. It does nothing while the application quits.
  static void PlayEffect(std::string key);

  // The setters change what is heard; only the save calls store it.
  float MusicVolume() const { return _musicVolume; }
  float SoundVolume() const { return _soundFxVolume; }
  bool IsMusicOn() const { return _musicOn; }
  bool IsSoundOn() const { return _soundFxOn; }
  bool IsMasterMute() const { return !_musicOn && !_soundFxOn; }
  void SetIsMusicOn(bool isOn) { ToggleBGMMute(isOn); }
  void SetIsSoundOn(bool isOn) { ToggleSFXMute(isOn); }
  void SetIsMasterMute(bool mute) { ToggleMute(!mute); }
  void SetBGMVolume(float volume);
  void SetSFXVolume(float volume);
  void ToggleMute(bool isOn);
  void ToggleBGMMute(bool isOn);
  void ToggleSFXMute(bool isOn);

  void SaveBGMPreferences() const;
  void SaveSFXPreferences() const;
  void SaveAllPreferences() const;
  void ClearAllPreferences() const;
  // The stored value, or else the present one.
  bool LoadBGMMuteStatus() const;
  bool LoadSFXMuteStatus() const;
  float LoadBGMVolume() const;
  float LoadSFXVolume() const;

  const Clip& CurrentBGMClip() const { return _bgmProperty.currentClip; }
  bool IsMusicPlaying() const { return _musicAudioSource && _musicAudioSource->IsPlaying(); }
  /// Does nothing for the clip that is current, even if stopped. A transition is refused while another runs.
  void PlayBGM(const Clip& clip, MusicTransition transition, float transitionDuration, float volume, float pitch = 1,
               float playbackPos = 0);
  void PlayBGM(const Clip& clip, MusicTransition transition = MusicTransition::Swift, float transitionDuration = 1) {
    PlayBGM(clip, transition, transitionDuration, _musicVolume);
  }
  /// Lets the music that plays rise from silence to its volume over that time, unless a transition is under way;
  /// a volume set meanwhile is the one that it rises to.
  void FadeInMusic(float seconds);
  /// Plays at once and ends any transition.
  void PlayBackgroundMusic(Clip clip, float playbackPos, float pitch);
  void StopBGM();
  void PauseBGM();
  void ResumeBGM();

  // These give the effect's source, or null when nothing plays. `volume` is relative to the effects volume.
  AudioSource* PlaySFX(const Clip& clip, Vector2 worldPos, float duration, float volume, bool singleton = false,
                       float pitch = 1, Action<> callback = nullptr);
  AudioSource* PlaySFX(const Clip& clip, Vector2 worldPos, float duration, bool singleton = false,
                       Action<> callback = nullptr) {
    return PlaySFX(clip, worldPos, duration, _soundFxVolume, singleton, 1, std::move(callback));
  }
  AudioSource* PlaySFX(const Clip& clip, float duration, bool singleton = false, Action<> callback = nullptr) {
    return PlaySFX(clip, Vector2(), duration, singleton, std::move(callback));
  }
  /// A negative `repeat` is endless, and 0 is a one-shot.
  AudioSource* RepeatSFX(const Clip& clip, Vector2 worldPos, int repeat, float volume, bool singleton = false,
                         float pitch = 1, Action<> callback = nullptr);
  AudioSource* RepeatSFX(const Clip& clip, Vector2 worldPos, int repeat, bool singleton = false,
                         Action<> callback = nullptr) {
    return RepeatSFX(clip, worldPos, repeat, _soundFxVolume, singleton, 1, std::move(callback));
  }
  AudioSource* RepeatSFX(const Clip& clip, int repeat, bool singleton = false, Action<> callback = nullptr) {
    return RepeatSFX(clip, Vector2(), repeat, singleton, std::move(callback));
  }
  AudioSource* PlayOneShot(const Clip& clip, Vector2 worldPos, float volume, float pitch = 1,
                           Action<> callback = nullptr);
  AudioSource* PlayOneShot(const Clip& clip, Vector2 worldPos, Action<> callback = nullptr) {
    return PlayOneShot(clip, worldPos, _soundFxVolume, 1, std::move(callback));
  }
  AudioSource* PlayOneShot(const Clip& clip, Action<> callback = nullptr) {
    return PlayOneShot(clip, Vector2(), std::move(callback));
  }

  /// The effects that play or are paused, oldest first.
  const std::vector<Ref<SoundEffect>>& SFXPool() const { return _sfxPool; }
  /// -1 when there is none.
  int IndexOfSoundFxPool(std::string_view sfxName, bool singleton = false) const;
  void PauseAllSFX();
  void ResumeAllSFX();
  // A stopped effect does not call back.
  void StopSFX(const AudioSource* source);
  void StopAllSFX();

  // These give null, and log an error, when there is no clip. A download's encoding is told from its bytes.
  Task<Clip> LoadClip(AudioLoadType loadType, std::string path, bool addToPlaylist = true);
  Task<Clip> LoadClipFromRes(std::string path, bool addToPlaylist = true);
  Task<Clip> LoadClipFromAA(std::string key, bool addToPlaylist = true);
  Task<Clip> LoadClipFromUrl(std::string audioUrl, bool addToPlaylist = true);

  const std::vector<PlayListItem>& Playlist() const { return _playlist; }
  void AddToPlaylist(Clip clip, std::string keyOrPath, AudioLoadType loadType) {
    AddToPlaylist({std::move(keyOrPath), std::move(clip), loadType});
  }
  void AddToPlaylist(PlayListItem item);
  Clip GetClipFromPlaylist(const std::string& clipName) const;
  void RemoveFromPlaylist(Clip clip);
  void LoadPlaylistFromRes(const std::string& path, bool overwrite);
  void EmptyPlaylist();

  // Every play form again, with a path in place of the clip.
  Task<> PlayBGM(std::string clipPath, MusicTransition transition, float transitionDuration, float volume, float pitch,
                 float playbackPos = 0, AudioLoadType loadType = AudioLoadType::AA) {
    return AfterLoad<void>(std::move(clipPath), loadType, [=, this](const Clip& clip) {
      PlayBGM(clip, transition, transitionDuration, volume, pitch, playbackPos);
    });
  }
  Task<> PlayBGM(std::string clipPath, MusicTransition transition, float transitionDuration, float volume,
                 AudioLoadType loadType = AudioLoadType::AA) {
    return AfterLoad<void>(std::move(clipPath), loadType,
                           [=, this](const Clip& clip) { PlayBGM(clip, transition, transitionDuration, volume); });
  }
  Task<> PlayBGM(std::string clipPath, MusicTransition transition, float transitionDuration,
                 AudioLoadType loadType = AudioLoadType::AA) {
    return AfterLoad<void>(std::move(clipPath), loadType,
                           [=, this](const Clip& clip) { PlayBGM(clip, transition, transitionDuration); });
  }
  Task<> PlayBGM(std::string clipPath, MusicTransition transition, AudioLoadType loadType = AudioLoadType::AA) {
    return AfterLoad<void>(std::move(clipPath), loadType, [=, this](const Clip& clip) { PlayBGM(clip, transition); });
  }
  Task<> PlayBGM(std::string clipPath, AudioLoadType loadType = AudioLoadType::AA) {
    return AfterLoad<void>(std::move(clipPath), loadType, [=, this](const Clip& clip) { PlayBGM(clip); });
  }
  Task<AudioSource*> PlaySFX(std::string clipPath, Vector2 worldPos, float duration, float volume,
                             bool singleton = false, float pitch = 1, Action<> callback = nullptr,
                             AudioLoadType loadType = AudioLoadType::AA) {
    return AfterLoad<AudioSource*>(std::move(clipPath), loadType, [=, this](const Clip& clip) {
      return PlaySFX(clip, worldPos, duration, volume, singleton, pitch, callback);
    });
  }
  Task<AudioSource*> PlaySFX(std::string clipPath, Vector2 worldPos, float duration, bool singleton = false,
                             Action<> callback = nullptr, AudioLoadType loadType = AudioLoadType::AA) {
    return AfterLoad<AudioSource*>(std::move(clipPath), loadType, [=, this](const Clip& clip) {
      return PlaySFX(clip, worldPos, duration, singleton, callback);
    });
  }
  Task<AudioSource*> PlaySFX(std::string clipPath, float duration, bool singleton = false, Action<> callback = nullptr,
                             AudioLoadType loadType = AudioLoadType::AA) {
    return AfterLoad<AudioSource*>(std::move(clipPath), loadType, [=, this](const Clip& clip) {
      return PlaySFX(clip, duration, singleton, callback);
    });
  }
  Task<AudioSource*> RepeatSFX(std::string clipPath, Vector2 worldPos, int repeat, float volume, bool singleton = false,
                               float pitch = 1, Action<> callback = nullptr,
                               AudioLoadType loadType = AudioLoadType::AA) {
    return AfterLoad<AudioSource*>(std::move(clipPath), loadType, [=, this](const Clip& clip) {
      return RepeatSFX(clip, worldPos, repeat, volume, singleton, pitch, callback);
    });
  }
  Task<AudioSource*> RepeatSFX(std::string clipPath, Vector2 worldPos, int repeat, bool singleton = false,
                               Action<> callback = nullptr, AudioLoadType loadType = AudioLoadType::AA) {
    return AfterLoad<AudioSource*>(std::move(clipPath), loadType, [=, this](const Clip& clip) {
      return RepeatSFX(clip, worldPos, repeat, singleton, callback);
    });
  }
  Task<AudioSource*> RepeatSFX(std::string clipPath, int repeat, bool singleton = false, Action<> callback = nullptr,
                               AudioLoadType loadType = AudioLoadType::AA) {
    return AfterLoad<AudioSource*>(std::move(clipPath), loadType, [=, this](const Clip& clip) {
      return RepeatSFX(clip, repeat, singleton, callback);
    });
  }
  Task<AudioSource*> PlayOneShot(std::string clipPath, Vector2 worldPos, float volume, float pitch = 1,
                                 Action<> callback = nullptr, AudioLoadType loadType = AudioLoadType::AA) {
    return AfterLoad<AudioSource*>(std::move(clipPath), loadType, [=, this](const Clip& clip) {
      return PlayOneShot(clip, worldPos, volume, pitch, callback);
    });
  }
  Task<AudioSource*> PlayOneShot(std::string clipPath, Vector2 worldPos, Action<> callback = nullptr,
                                 AudioLoadType loadType = AudioLoadType::AA) {
    return AfterLoad<AudioSource*>(std::move(clipPath), loadType,
                                   [=, this](const Clip& clip) { return PlayOneShot(clip, worldPos, callback); });
  }
  Task<AudioSource*> PlayOneShot(std::string clipPath, Action<> callback = nullptr,
                                 AudioLoadType loadType = AudioLoadType::AA) {
    return AfterLoad<AudioSource*>(std::move(clipPath), loadType,
                                   [=, this](const Clip& clip) { return PlayOneShot(clip, callback); });
  }

 protected:
  void Awake() override { Init(); }
  void OnDestroy() override { SaveAllPreferences(); }

 private:
  struct BGMProperty {
    Clip currentClip, nextClip;
    MusicTransition musicTransition = MusicTransition::Swift;
    float duration = 0;
  };

  template <class Result, class Play>
  Task<Result> AfterLoad(std::string clipPath, AudioLoadType loadType, Play play) {
    const Lifetime manager = Life();
    const Clip clip = co_await LoadClip(loadType, std::move(clipPath));
    co_return manager.IsAlive() ? play(clip) : Result();
  }

  void Init();
  void LateUpdate() override;
  AudioSource* ConfigureMusicAudioSource(AudioSource* source) const;
  void BeginTransition(const Clip& clip, MusicTransition transition, float duration, float pitch);
  /// Moves the transition's clock and sets the music's volume by it.
  float FadeMusic(float seconds);
  void StepLinearFade();
  void StepCrossFade();
  void StepFadeIn();
  void EndTransition(const AudioSource& heard, float pitch);

  SoundEffect* CreateSoundFx(const Clip& clip, Vector2 worldPos);
  AudioSource* StartEffect(SoundEffect* effect, float duration, float volume, float pitch, Action<> callback);
  AudioSource* RenewSingleton(const Clip& clip, float duration);
  void RefreshEffects();
  void ManageSoundEffects();

  bool _musicOn = true, _soundFxOn = true;
  float _musicVolume = 1, _soundFxVolume = 1;
  std::vector<PlayListItem> _playlist;
  std::vector<Ref<SoundEffect>> _sfxPool;
  Ref<Node> _goTempAudio;
  BGMProperty _bgmProperty;
  Ref<AudioSource> _musicAudioSource, _crossfadeSource;
  float _musicVolCap = 0, _transitionTime = 0, _fadeInSeconds = 0, _fadeInTime = 0;
};

}  // namespace yx
