/*
 * Loads sprites out of atlases and paints them on images. Sprites found are kept in the content
 * cache under their atlas name, so a later request skips the search in the atlas. For images, each
 * load runs under a scope on the image's node, and a new request cancels the one before it.
 */
#include "engine/assets/sprite.h"
#include "engine/widgets/image.h"
#include "framework/core/extensions/node_extensions.h"
#include "framework/services/content/content_cache.h"
#include "framework/services/content/res_manager.h"

namespace yx {
namespace {

/// Owns the one load that may still paint the image on its node.
struct SpriteRequest : Component {
  Scope latest;
};

// Gives null both when the atlas has no cached sprites and when this one is not among them.
std::shared_ptr<Sprite> GetSprite(const std::string& atlasName, const std::string& spriteName) {
  const auto& atlases = ContentCache::Get()._atlasSprites;
  const auto atlas = atlases.find(atlasName);
  if (atlas == atlases.end()) return nullptr;
  const auto found = std::ranges::find(atlas->second, spriteName, &ContentCache::SpriteInfo::name);
  return found == atlas->second.end() ? nullptr : found->sprite;
}

/// Blanks the image and cancels its earlier load. Gives the owner for the next.
const Object* BeginRequest(Image* image) {
  // The scope lives in a component on the node, so the pointer returned stays good only as long as
  // that component.
  Scope& owner = SceneObjectExtension::GetOrAddComponent<SpriteRequest>(image->GetNode())->latest;
  owner.Cancel();
  image->SetSprite(nullptr);
  return &owner;
}

Task<> Paint(Ref<Image> image, Task<std::shared_ptr<Sprite>> load) {
  const std::shared_ptr<Sprite> sprite = co_await load;
  // The image may have been destroyed during the load, or been given a sprite directly, which
  // cancels nothing; in both cases the loaded sprite is dropped.
  if (image && !image->GetSprite()) image->SetSprite(sprite);
}

}  // namespace

Task<std::shared_ptr<SpriteAtlas>> ResManager::LoadSpriteAtlasAsync(std::string atlasName) {
  return LoadAssetAsync<SpriteAtlas>(atlasName);
}

void ResManager::LoadSpriteAtlasAsync(std::string atlasName, Action<std::shared_ptr<SpriteAtlas>> callback) {
  LoadAssetAsync<SpriteAtlas>(atlasName, std::move(callback));
}

Task<std::shared_ptr<Sprite>> ResManager::LoadSpriteAsync(std::string atlasName, std::string spriteName) {
  const std::shared_ptr<SpriteAtlas> atlas = co_await LoadSpriteAtlasAsync(atlasName);
  // Looked up after the wait, so that of two requests waiting for one atlas the second finds what
  // the first has cached. A name the atlas lacks is not cached and is searched for again each
  // time.
  std::shared_ptr<Sprite> sprite = GetSprite(atlasName, spriteName);
  if (sprite || !atlas) co_return sprite;
  sprite = atlas->GetSprite(spriteName);
  if (sprite) ContentCache::Get()._atlasSprites[atlasName].push_back({spriteName, sprite});
  co_return sprite;
}

void ResManager::LoadSpriteAsync(std::string atlasName, std::string spriteName,
                                 Action<std::shared_ptr<Sprite>> callback) {
  Deliver(LoadSpriteAsync(std::move(atlasName), std::move(spriteName)), std::move(callback));
}

void ResManager::LoadSpriteInto(Image* image, const std::string& key) {
  const Object* owner = BeginRequest(image);
  if (!key.empty()) Spawn(owner, Paint(image, LoadAssetAsync<Sprite>(key)));
}

void ResManager::LoadSpriteInto(Image* image, const std::string& atlasName, const std::string& spriteName) {
  const Object* owner = BeginRequest(image);
  if (!spriteName.empty()) Spawn(owner, Paint(image, LoadSpriteAsync(atlasName, spriteName)));
}

}  // namespace yx
