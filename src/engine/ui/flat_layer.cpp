#include "engine/ui/flat_layer.h"

#include <cmath>

#include "engine/assets/texture.h"
#include "engine/scene/node.h"

namespace yx {
namespace {

/// A content larger than this in either direction, on a dense display, is drawn graphic by graphic as elsewhere: not
/// every graphics card takes a picture that large, and it would hold much memory twice.
constexpr int kLongestSide = 4096;

}  // namespace

bool FlatLayer::Place(Placement& placement) const {
  // A layer within a layer is drawn as part of the outer one.
  if (!IsEnabled() || placement.layer) return true;
  const Transform2D& toScreen = placement.toScreen;
  // Only the scale of the way to the screen: a move of the node leaves the picture as it is.
  const Rect bounds = Transform2D{toScreen.xAxis, toScreen.yAxis, {}}.Bounds(GetNode()->GetRect());
  // The picture holds the pixels whose centres lie within the node.
  const auto pixel = [](Vector2 p) { return Vector2{std::floor(p.x + 0.5f), std::floor(p.y + 0.5f)}; };
  const Vector2 first = pixel(bounds.Min()), end = pixel(bounds.Max());
  width_ = static_cast<int>(end.x - first.x);
  height_ = static_cast<int>(end.y - first.y);
  if (width_ > kLongestSide || height_ > kLongestSide) {
    width_ = height_ = 0;
    return true;
  }
  origin_ = Vector2{std::round(toScreen.origin.x), std::round(toScreen.origin.y)} + first;
  clip_ = placement.clip;
  alpha_ = placement.alpha;
  brightness_ = placement.brightness;
  placement.layer = const_cast<FlatLayer*>(this);
  placement.toLayer = {toScreen.xAxis, toScreen.yAxis, -first};
  placement.layerClip = Rect::Between({}, end - first);
  placement.alpha = placement.brightness = 1;
  return true;
}

DrawList& FlatLayer::Begin() {
  list_.Clear();
  return list_;
}

void FlatLayer::Render() {
  if (width_ <= 0 || height_ <= 0) return;
  if (!picture_ || picture_->Width() != width_ || picture_->Height() != height_) {
    picture_ = std::make_shared<Texture>(width_, height_, std::vector<Color32>{});
    // Shown texel for pixel, as drawn.
    picture_->smooth = picture_->mipmapped = false;
  }
  renderer_.Update(list_, *picture_);
}

void FlatLayer::Show(DrawList& list) const {
  if (!picture_ || alpha_ <= 0 || picture_->Width() != width_ || picture_->Height() != height_) return;
  const Vector2 min = origin_, max = origin_ + Vector2{static_cast<float>(width_), static_cast<float>(height_)};
  if (Rect::Between(min, max).Intersection(clip_).IsEmpty()) return;
  const Color32 tint = Color{brightness_, brightness_, brightness_, alpha_}.ToBytes();
  const Quad quad{
      {{{min.x, max.y}, {0, 0}, tint}, {max, {1, 0}, tint}, {{max.x, min.y}, {1, 1}, tint}, {min, {0, 1}, tint}}};
  list.Add(picture_, clip_, true, quad);
}

}  // namespace yx
