/*
 * Loads clips from the built-in files, the content loader or a download, and keeps the playlist.
 * Each LoadClip form ends in the general one, which awaits the reader for its source and then
 * offers the result to AddToPlaylist. The playlist holds no null clips, since both ways of adding
 * drop them, and the lookups by name depend on that. RemoveFromPlaylist and EmptyPlaylist give
 * entries of the content loader back to ResManager by key.
 */
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/web/web_request.h"
#include "framework/services/audio/audio_manager.h"
#include "framework/services/content/res_manager.h"

namespace yx {
namespace {

using Clip = AudioManager::Clip;

/// Other clips are freed with their last holder.
void Unload(const AudioManager::PlayListItem& item) {
  if (item.loadType == AudioLoadType::AA) ResManager::Unload(item.keyOrPath);
}

Task<Clip> ReadBuiltIn(std::string path) {
  co_await NextFrame();
  const Clip clip = Assets::TryLoad<AudioClip>(path);
  if (!clip) Log::Error("AudioClip '" + path + "' not found at location /Resources/" + path);
  co_return clip;
}

Task<Clip> LoadByKey(std::string key) {
  const Clip clip = co_await ResManager::LoadAssetAsync<AudioClip>(key);
  if (!clip) Log::Error("AudioClip '" + key + "' not found");
  co_return clip;
}

Task<Clip> Download(std::string url) {
  WebResponse response = co_await Web::Send({.url = url});
  const Clip clip = response.IsSuccess() ? AudioClip::FromBytes(std::move(response.body)) : nullptr;
  if (clip) {
    // The URL becomes the name by which GetClipFromPlaylist finds a downloaded clip.
    clip->SetName(url);
  } else {
    const std::string why = response.error.empty() ? "the answer is not a sound" : response.error;
    Log::Error("Error downloading audio clip at " + url + " : " + why);
  }
  co_return clip;
}

}  // namespace

Task<Clip> AudioManager::LoadClip(AudioLoadType loadType, std::string path, bool addToPlaylist) {
  // Taken before the first wait, because the manager may be destroyed while the clip loads. The
  // caller still gets the clip then, but the playlist is not touched.
  const Lifetime manager = Life();
  Clip clip;
  if (loadType == AudioLoadType::Res) clip = co_await ReadBuiltIn(path);
  if (loadType == AudioLoadType::AA) clip = co_await LoadByKey(path);
  if (loadType == AudioLoadType::Url) clip = co_await Download(path);
  if (addToPlaylist && manager.IsAlive()) AddToPlaylist(clip, std::move(path), loadType);
  co_return clip;
}

Task<Clip> AudioManager::LoadClipFromRes(std::string path, bool addToPlaylist) {
  return LoadClip(AudioLoadType::Res, std::move(path), addToPlaylist);
}

Task<Clip> AudioManager::LoadClipFromAA(std::string key, bool addToPlaylist) {
  return LoadClip(AudioLoadType::AA, std::move(key), addToPlaylist);
}

Task<Clip> AudioManager::LoadClipFromUrl(std::string audioUrl, bool addToPlaylist) {
  return LoadClip(AudioLoadType::Url, std::move(audioUrl), addToPlaylist);
}

void AudioManager::AddToPlaylist(PlayListItem item) {
  // Compares the clips themselves, not their names, so two clips of one name can both be listed,
  // and GetClipFromPlaylist gives the first.
  if (!item.clip || std::ranges::find(_playlist, item.clip, &PlayListItem::clip) != _playlist.end()) return;
  _playlist.push_back(std::move(item));
}

Clip AudioManager::GetClipFromPlaylist(const std::string& clipName) const {
  for (const PlayListItem& item : _playlist) {
    if (item.clip->Name() == clipName) return item.clip;
  }
  Log::Warning(clipName + " does not exist in the playlist.");
  return nullptr;
}

void AudioManager::RemoveFromPlaylist(Clip clip) {
  if (!clip || !GetClipFromPlaylist(clip->Name())) return;
  if (const auto found = std::ranges::find(_playlist, clip, &PlayListItem::clip); found != _playlist.end()) {
    // The copy outlives the erase, which makes `found` invalid, and leaves Unload a key to use.
    const PlayListItem removed = *found;
    _playlist.erase(found);
    Unload(removed);
  }
  std::ranges::stable_sort(_playlist, {}, [](const PlayListItem& item) { return item.clip->Name(); });
}

void AudioManager::LoadPlaylistFromRes(const std::string& path, bool overwrite) {
  std::vector<PlayListItem> items;
  for (const std::string& key : Assets::Keys(typeid(AudioClip))) {
    // The slash keeps out folders that merely begin alike: "Music" takes "Music/Intro" but not
    // "MusicBox/Intro".
    if (!path.empty() && !key.starts_with(path + "/")) continue;
    if (Clip clip = Assets::Load<AudioClip>(key)) items.push_back({path, std::move(clip), AudioLoadType::Res});
  }
  // When nothing is found the old list is kept, even with `overwrite`.
  if (overwrite && !items.empty()) _playlist.clear();
  _playlist.insert(_playlist.end(), items.begin(), items.end());
}

void AudioManager::EmptyPlaylist() {
  for (const PlayListItem& item : std::exchange(_playlist, {})) Unload(item);
}

}  // namespace yx
