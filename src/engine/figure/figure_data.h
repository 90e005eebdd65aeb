#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/tween/ease.h"

namespace yx {

class Sprite;

/// A figure as content/figures describes it: a tree of sprite parts, and named animations that move them.
class FigureData : public Asset {
 public:
  enum Channel { kX, kY, kRotate, kScale, kScaleX, kScaleY, kAlpha, kChannelCount };
  using Pose = std::array<float, kChannelCount>;

  struct Part {
    std::string name;
    std::string spriteKey;  ///< Empty for a part that only carries others.
    Pose rest{0, 0, 0, 1, 1, 1, 1};
    Vector2 pivot{0.5f, 0.5f};
    Color color;
    std::vector<std::string> skins;  ///< The skins that show it; all, when empty.
    bool hidden = false;             ///< Shown only by the animations that have a track for it.
    int copies = 1;
    float turn = 0;     ///< Degrees around the parent from one copy to the next.
    float stagger = 0;  ///< Seconds by which each copy lags the one before.
    size_t index = 0;
    std::vector<Part> children;
    /// Loaded when it is first drawn.
    mutable std::shared_ptr<Sprite> sprite;
  };

  struct Curve {
    struct Key {
      float time, value;
    };
    std::vector<Key> keys;
    Ease ease = Ease::InOutSine;

    float At(float time) const;
  };

  struct Track {
    bool used = false;
    float delay = 0;
    std::array<Curve, kChannelCount> curves;
  };

  struct Animation {
    std::string name;
    float seconds = 1;
    std::vector<Track> tracks;  ///< One for each part, by its index.
  };

  /// Throws, naming `file`, when the description is faulty.
  static std::shared_ptr<FigureData> Parse(std::string_view xml, const std::string& file);

  const Animation* FindAnimation(std::string_view name) const;
  bool HasSkin(std::string_view name) const;

  Part root;
  std::vector<Animation> animations;
  std::vector<std::string> skins;
};

}  // namespace yx
