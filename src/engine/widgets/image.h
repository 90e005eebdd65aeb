#pragma once

#include <memory>
#include <string_view>

#include "engine/layout/layout.h"
#include "engine/ui/graphic.h"

namespace yx {

class Sprite;

/// A sprite, tinted by `color`, or without one a rectangle of that colour. A sprite with borders is nine-sliced.
class Image : public Graphic, public LayoutContent {
 public:
  enum class Fit { Stretch, Contain, Cover };

  /// How a sprite without borders meets the rectangle.
  Fit fit = Fit::Stretch;
  /// The share of the width that is drawn, from the left.
  float fillAmount = 1;
  /// A background has no say in the size of its node.
  bool isBackground = false;

  const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
  /// An image whose sprite is taken away draws nothing.
  void SetSprite(std::shared_ptr<Sprite> sprite);
  /// Loads it at once, so a rebound cell is never painted late. An empty key clears it; a missing one is a fault.
  void SetSprite(std::string_view key);
  void SetSprite(std::nullptr_t) { SetSprite(std::shared_ptr<Sprite>()); }
  /// Sizes the node to the sprite.
  void SetNativeSize();

  void Bind(TemplateBinder& binder) override;
  void Draw(Painter& painter) override;
  bool HasPreferredSize() const override { return sprite_ && !isBackground; }
  float PreferredWidth() override;
  float PreferredHeight(float width) override;

 private:
  void DrawSliced(Painter& painter, Rect rect) const;
  void DrawWhole(Painter& painter, Rect rect) const;

  std::shared_ptr<Sprite> sprite_;
  bool plain_ = true;
};

}  // namespace yx
