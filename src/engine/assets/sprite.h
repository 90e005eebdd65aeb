#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/texture.h"
#include "engine/core/geometry.h"

namespace yx {

struct AssetEntry;

/// A picture of art/. One of its pixels is one canvas unit.
class Sprite : public Asset {
 public:
  /// The edges that nine-slicing does not stretch.
  struct Border {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const Border&) const = default;
  };

  explicit Sprite(std::shared_ptr<Texture> texture) : texture_(std::move(texture)) {}

  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
  Vector2 Size() const { return {static_cast<float>(texture_->Width()), static_cast<float>(texture_->Height())}; }
  bool HasBorder() const { return border != Border{}; }

  Border border;

 private:
  std::shared_ptr<Texture> texture_;
};

/// The sprites of one folder of art/, by name.
class SpriteAtlas : public Asset {
 public:
  explicit SpriteAtlas(const AssetEntry& folder);

  bool Contains(std::string_view name) const { return keys_.contains(name); }
  /// Null, and a fault, when the atlas has no such sprite. Ask `Contains` first about a name that comes from outside.
  std::shared_ptr<Sprite> GetSprite(std::string_view name) const;
  /// Sorted.
  std::vector<std::string> SpriteNames() const;

 private:
  std::map<std::string, std::string, std::less<>> keys_;
};

}  // namespace yx
