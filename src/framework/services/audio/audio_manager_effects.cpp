/*
 * Plays sound effects on pooled nodes that each carry a SoundEffect and an AudioSource. The play
 * methods set an effect up through CreateSoundFx and StartEffect, which lists it in `_sfxPool`;
 * ManageSoundEffects then counts its time down and, once it has ended, recycles the node and calls
 * back. Effects stopped by StopSFX or StopAllSFX have their nodes destroyed instead. An entry can
 * turn null when its effect is destroyed elsewhere, so loops over the list must allow for that.
 */
#include <limits>

#include "framework/core/extensions/node_extensions.h"
#include "framework/core/object_pool_manager.h"
#include "framework/services/audio/audio_manager.h"

namespace yx {
namespace {

constexpr char kEffectNodeName[] = "TempAudio";
constexpr float kNoTimeLeft = 0.0001f;

// A paused effect has not ended. Otherwise it ends when its time is up or its source no longer
// plays, whichever is first.
bool HasEnded(const SoundEffect& effect) {
  return !effect.Source->IsPaused() && (effect.Time <= kNoTimeLeft || !effect.Source->IsPlaying());
}

void Discard(SoundEffect* effect) {
  effect->Source->Stop();
  effect->GetNode()->Destroy();
}

}  // namespace

void AudioManager::PlayEffect(std::string key) {
  if (AudioManager* audio = InstanceOrNull()) Spawn(audio, audio->PlayOneShot(std::move(key)));
}

AudioSource* AudioManager::PlaySFX(const Clip& clip, Vector2 worldPos, float duration, float volume, bool singleton,
                                   float pitch, Action<> callback) {
  if (!clip || duration <= 0) return nullptr;
  if (AudioSource* renewed = RenewSingleton(clip, duration)) return renewed;
  SoundEffect* effect = CreateSoundFx(clip, worldPos);
  effect->Singleton = singleton;
  // A clip too short for the duration loops until the time is up: at pitch 1, a 2 s clip asked for
  // 5 s plays two and a half times.
  effect->Source->loop = clip->Length() < duration;
  return StartEffect(effect, duration, volume, pitch, std::move(callback));
}

AudioSource* AudioManager::RepeatSFX(const Clip& clip, Vector2 worldPos, int repeat, float volume, bool singleton,
                                     float pitch, Action<> callback) {
  if (!clip || repeat == 0) return PlayOneShot(clip, worldPos, volume, pitch, std::move(callback));
  // Three repeats of a 2 s clip give 6 s. Infinity stays infinite however much is subtracted, so
  // an endless effect runs until its source stops.
  const float duration = repeat < 0 ? std::numeric_limits<float>::infinity() : clip->Length() * repeat;
  if (AudioSource* renewed = RenewSingleton(clip, duration)) return renewed;
  SoundEffect* effect = CreateSoundFx(clip, worldPos);
  effect->Singleton = singleton;
  effect->Source->loop = true;
  return StartEffect(effect, duration, volume, pitch, std::move(callback));
}

AudioSource* AudioManager::PlayOneShot(const Clip& clip, Vector2 worldPos, float volume, float pitch,
                                       Action<> callback) {
  if (!clip) return nullptr;
  return StartEffect(CreateSoundFx(clip, worldPos), clip->Length(), volume, pitch, std::move(callback));
}

SoundEffect* AudioManager::CreateSoundFx(const Clip& clip, Vector2 worldPos) {
  if (!_goTempAudio) _goTempAudio = Node::Create(kEffectNodeName, GetNode());
  ObjectPoolManager& pools = ObjectPoolManager::Instance();
  pools.WarmPool(_goTempAudio.Get(), 1, [] { return Node::Create(kEffectNodeName); });
  Node* node = pools.Spawn(_goTempAudio.Get(), worldPos, GetNode());

  auto* effect = SceneObjectExtension::GetOrAddComponent<SoundEffect>(node);
  // A recycled node brings back its old components, so what an earlier effect left in them is set
  // anew here and in StartEffect.
  effect->Singleton = false;
  effect->Source = SceneObjectExtension::GetOrAddComponent<AudioSource>(node);
  effect->Source->SetClip(clip);
  effect->Source->loop = false;
  effect->Source->mute = !_soundFxOn;
  return effect;
}

AudioSource* AudioManager::StartEffect(SoundEffect* effect, float duration, float volume, float pitch,
                                       Action<> callback) {
  effect->Duration = effect->Time = duration;
  // Kept apart from the source's volume so that RefreshEffects can work that out afresh: 0.5 at an
  // effects volume of 0.8 gives 0.4, and 0.2 once the effects volume drops to 0.4.
  effect->OriginalVolume = volume;
  effect->Callback = std::move(callback);
  effect->Source->volume = _soundFxVolume * volume;
  effect->Source->pitch = pitch;
  _sfxPool.push_back(effect);
  effect->Source->Play();
  return effect->Source;
}

// Restarts the clock of a singleton already listed and leaves its volume, pitch and callback as
// they were. Null tells the caller to create an effect.
AudioSource* AudioManager::RenewSingleton(const Clip& clip, float duration) {
  const int index = IndexOfSoundFxPool(clip->Name(), true);
  if (index < 0) return nullptr;
  SoundEffect& effect = *_sfxPool[index];
  effect.Duration = effect.Time = duration;
  return effect.Source;
}

int AudioManager::IndexOfSoundFxPool(std::string_view sfxName, bool singleton) const {
  const auto found = std::ranges::find_if(_sfxPool, [&](const SoundEffect* effect) {
    return effect && effect->Singleton == singleton && effect->Name() == sfxName;
  });
  return found == _sfxPool.end() ? -1 : static_cast<int>(found - _sfxPool.begin());
}

void AudioManager::RefreshEffects() {
  for (SoundEffect* effect : _sfxPool) {
    if (!effect) continue;
    effect->Source->volume = effect->OriginalVolume * _soundFxVolume;
    effect->Source->mute = !_soundFxOn;
  }
}

void AudioManager::PauseAllSFX() {
  for (SoundEffect* effect : _sfxPool) {
    if (effect) effect->Source->Pause();
  }
}

void AudioManager::ResumeAllSFX() {
  for (SoundEffect* effect : _sfxPool) {
    if (effect) effect->Source->UnPause();
  }
}

void AudioManager::StopSFX(const AudioSource* source) {
  const auto found = std::ranges::find_if(
      _sfxPool, [source](SoundEffect* effect) { return effect && effect->Source.Get() == source; });
  if (found == _sfxPool.end()) return;
  // Discard does not touch the list, so `found` is still valid for the erase.
  Discard(*found);
  _sfxPool.erase(found);
}

void AudioManager::StopAllSFX() {
  for (SoundEffect* effect : std::exchange(_sfxPool, {})) {
    if (effect) Discard(effect);
  }
  if (_goTempAudio) ObjectPoolManager::Instance().RemovePool(_goTempAudio.Get());
}

void AudioManager::ManageSoundEffects() {
  std::erase_if(_sfxPool, [](const SoundEffect* effect) { return !effect; });
  for (size_t i = _sfxPool.size(); i-- > 0;) {
    SoundEffect& effect = *_sfxPool[i];
    if (effect.Source->IsPlaying()) effect.Time -= Time::Delta();
    if (!HasEnded(effect)) continue;

    // The callback comes last: it may start or stop effects.
    _sfxPool.erase(_sfxPool.begin() + i);
    effect.Source->Stop();
    // Taken out before the node is recycled, since an effect started by the callback may reuse
    // that node.
    const Action<> callback = std::exchange(effect.Callback, nullptr);
    ObjectPoolManager::Instance().Recycle(effect.GetNode());
    // Leaving here keeps the loop from going on over a list that the callback may have changed.
    return callback();
  }
}

}  // namespace yx
