/*
 * Loads pictures as sprites, with nine-slice borders from an optional text file beside the
 * picture, and finds sprites by their name within a folder. An atlas gathers its keys once, when
 * it is built, and holds no pictures: each successful lookup goes through Assets::Load.
 */
#include "engine/assets/sprite.h"

#include <sstream>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace yx {
namespace {

std::shared_ptr<Asset> LoadSprite(const AssetEntry& entry) {
  std::shared_ptr<Texture> texture = Texture::FromPng(entry.file);
  if (!texture) throw std::runtime_error("not a picture");
  auto sprite = std::make_shared<Sprite>(std::move(texture));
  if (const auto slice = ReadWholeFile(std::filesystem::path(entry.file).replace_extension(".slice"))) {
    auto& [left, top, right, bottom] = sprite->border;
    // The sizes are compared only once all four numbers have been read. A picture 30 wide takes
    // left 10 with right 20, but not with right 21.
    if (!(std::istringstream(*slice) >> left >> top >> right >> bottom) || left + right > sprite->Size().x ||
        top + bottom > sprite->Size().y) {
      throw std::runtime_error("its slices must be four lengths that fit in it");
    }
  }
  return sprite;
}

const AssetLoader kLoader("art", ".png", typeid(Sprite), &LoadSprite);

}  // namespace

SpriteAtlas::SpriteAtlas(const AssetEntry& folder) {
  // The slash keeps the folder "ui" from taking in "ui2/ok". A key "ui/icons/ok" is kept under the
  // name "icons/ok".
  const std::string prefix = folder.key + "/";
  for (const std::string& key : Assets::Keys(typeid(Sprite))) {
    if (key.starts_with(prefix)) keys_.emplace(key.substr(prefix.size()), key);
  }
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
  if (const auto found = keys_.find(name); found != keys_.end()) return Assets::Load<Sprite>(found->second);
  Log::Fault("missing sprite \"" + std::string(name) + "\" in " + Name());
  return nullptr;
}

std::vector<std::string> SpriteAtlas::SpriteNames() const {
  std::vector<std::string> names;
  for (const auto& [name, key] : keys_) names.push_back(name);
  return names;
}

}  // namespace yx
