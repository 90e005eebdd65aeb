/*
 * Draws a sprite or a plain rectangle, and tells the layout what size it would like. Draw picks
 * one of three ways: whole for a sprite without borders, in nine pieces for one with them, and a
 * flat rectangle when there is no sprite and plain_ is set. The preferred sizes need a sprite,
 * which is what HasPreferredSize reports.
 */
#include "engine/widgets/image.h"

#include "engine/assets/assets.h"
#include "engine/assets/sprite.h"
#include "engine/templates/template_binder.h"

namespace yx {

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
  // Cleared before the early return, so that setting null on an image that never had a sprite also
  // stops the plain rectangle.
  plain_ = false;
  if (sprite == sprite_) return;
  const bool resized = !sprite || !sprite_ || sprite->Size() != sprite_->Size();
  sprite_ = std::move(sprite);
  if (resized && !isBackground) Layout::MarkDirty(GetNode());
}

void Image::SetSprite(std::string_view key) { SetSprite(key.empty() ? nullptr : Assets::Load<Sprite>(key)); }

void Image::SetNativeSize() {
  if (sprite_) GetNode()->SetSize(sprite_->Size());
}

void Image::Bind(TemplateBinder& binder) {
  if (isBackground) return;
  binder.Read("sprite", sprite_);
  // An image with neither waits for its sprite, and must not show as a white box meanwhile.
  plain_ = binder.Read("color", color) && !binder.Attribute("sprite");
  // A template's image starts from Contain, while one made in code starts from Stretch.
  fit = Fit::Contain;
  binder.ReadChoice("fit", fit, {{"stretch", Fit::Stretch}, {"contain", Fit::Contain}, {"cover", Fit::Cover}});
  binder.Read("amount", fillAmount);
}

float Image::PreferredWidth() {
  const std::optional<float> height = Layout::ItemOf(GetNode()).size[1];
  const Vector2 size = sprite_->Size();
  // A fixed height scales the width: a 200 by 100 sprite at height 50 prefers a width of 100.
  return height && !sprite_->HasBorder() ? *height * size.x / size.y : size.x;
}

float Image::PreferredHeight(float width) {
  const Vector2 size = sprite_->Size();
  if (sprite_->HasBorder() || fit == Fit::Stretch) return size.y;
  const bool widthIsGiven = Layout::ItemOf(GetNode()).size[0].has_value();
  // An offered width does not enlarge the sprite, but a fixed one does: at 200 by 100, an offer of
  // 300 gives a height of 100, a fixed 300 gives 150.
  return (widthIsGiven ? width : std::min(width, size.x)) * size.y / size.x;
}

void Image::Draw(Painter& painter) {
  Rect rect = GetNode()->GetRect();
  // Written as a negation, so that a NaN amount draws nothing too.
  if (rect.IsEmpty() || !(fillAmount > 0)) return;
  if (sprite_ && !sprite_->HasBorder()) return DrawWhole(painter, rect);
  rect.width *= std::min(fillAmount, 1.f);
  if (sprite_) return DrawSliced(painter, rect);
  if (plain_) painter.DrawRect(nullptr, rect);
}

void Image::DrawSliced(Painter& painter, Rect rect) const {
  const Sprite::Border& border = sprite_->border;
  const Vector2 size = sprite_->Size(), min = rect.Min(), max = rect.Max();
  // Borders that do not fit are made thinner.
  const float kx = std::min(1.f, rect.width / std::max(border.left + border.right, 1.f));
  // A height of 30 with borders of 20 and 40 gives 0.5: they shrink to 10 and 20, and the middle
  // row is left out.
  const float ky = std::min(1.f, rect.height / std::max(border.top + border.bottom, 1.f));
  const float xs[] = {min.x, min.x + border.left * kx, max.x - border.right * kx, max.x};
  const float ys[] = {max.y, max.y - border.top * ky, min.y + border.bottom * ky, min.y};
  const float us[] = {0, border.left / size.x, 1 - border.right / size.x, 1};
  const float vs[] = {0, border.top / size.y, 1 - border.bottom / size.y, 1};
  if (!painter.IsVisible(rect)) return;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (xs[column] >= xs[column + 1] || ys[row] <= ys[row + 1]) continue;
      // Neighbours share their corners exactly, so that no seam shows.
      const auto corner = [&](int x, int y) { return Vertex{{xs[x], ys[y]}, {us[x], vs[y]}}; };
      painter.DrawQuad(sprite_->GetTexture(), {corner(column, row), corner(column + 1, row),
                                               corner(column + 1, row + 1), corner(column, row + 1)});
    }
  }
}

void Image::DrawWhole(Painter& painter, Rect rect) const {
  const Vector2 size = sprite_->Size(), zoom{rect.width / size.x, rect.height / size.y};
  Rect uv{0, 0, 1, 1};
  if (fit == Fit::Contain) {
    // A 200 by 100 sprite in a 100 by 100 rectangle has zooms of 0.5 and 1; the smaller makes it
    // 100 by 50, centred.
    const Vector2 half = size * (std::min(zoom.x, zoom.y) / 2);
    rect = Rect::Between(rect.Center() - half, rect.Center() + half);
  } else if (fit == Fit::Cover) {
    // With the same numbers the larger zoom is 1, so half is 0.25 by 0.5 and the middle half of
    // the picture's width is shown.
    const Vector2 half = zoom / (2 * std::max(zoom.x, zoom.y));
    uv = Rect::Between(uv.Center() - half, uv.Center() + half);
  }
  rect.width *= std::min(fillAmount, 1.f);
  // Cut by the same share as the rectangle, so a partly filled sprite is cropped and not squeezed.
  uv.width *= std::min(fillAmount, 1.f);
  painter.DrawRect(sprite_->GetTexture(), rect, uv);
}

}  // namespace yx
