#include "engine/ui/flat_layer.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/texture.h"
#include "engine/scene/node.h"

namespace yx {
namespace {

/// Tiles this far from the window, in its own sizes, are drawn ahead of need; those beyond twice as far are let go of.
constexpr float kAhead = 0.25f;

}  // namespace

bool FlatLayer::Place(Placement& placement) {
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
  origin_ = Vector2{std::round(toScreen.origin.x), std::round(toScreen.origin.y)} + first;
  clip_ = placement.clip;
  alpha_ = placement.alpha;
  brightness_ = placement.brightness;
  placement.layer = this;
  placement.toLayer = {toScreen.xAxis, toScreen.yAxis, -first};
  placement.layerClip = Rect::Between({}, end - first);
  placement.alpha = placement.brightness = 1;
  return true;
}

DrawList& FlatLayer::Begin() {
  list_->Clear();
  return *list_;
}

FlatLayer::Box FlatLayer::InView(int margin) const {
  // The picture's rows run down from its top, the screen's up from its bottom.
  const float top = origin_.y + static_cast<float>(height_);
  const Box view{static_cast<int>(std::floor(clip_.x - origin_.x)) - margin,
                 static_cast<int>(std::floor(top - clip_.Max().y)) - margin,
                 static_cast<int>(std::ceil(clip_.Max().x - origin_.x)) + margin,
                 static_cast<int>(std::ceil(top - clip_.y)) + margin};
  return view.Within({0, 0, width_, height_});
}

FlatLayer::Box FlatLayer::TileBox(size_t tile) const {
  const int left = static_cast<int>(tile % columns_) * kTileSide, top = static_cast<int>(tile / columns_) * kTileSide;
  return {left, top, std::min(left + kTileSide, tiledWidth_), std::min(top + kTileSide, tiledHeight_)};
}

void FlatLayer::Render() {
  if (width_ <= 0 || height_ <= 0) return;
  const bool kept = tiledWidth_ == width_ && tiledHeight_ == height_;
  if (!kept) {
    tiledWidth_ = width_;
    tiledHeight_ = height_;
    columns_ = (width_ + kTileSide - 1) / kTileSide;
    tiles_.assign(static_cast<size_t>(columns_) * ((height_ + kTileSide - 1) / kTileSide), nullptr);
  }
  const Box whole{0, 0, width_, height_};
  const std::vector<Box> changed = renderer_.Compare(*list_, whole, kept);
  const float windowSide = std::max(clip_.width, clip_.height);
  const Box view = InView(0), near = InView(static_cast<int>(windowSide * kAhead)),
            far = InView(static_cast<int>(windowSide * kAhead * 2));
  bool drawnAhead = false;
  for (size_t tile = 0; tile < tiles_.size(); ++tile) {
    const Box box = TileBox(tile);
    std::shared_ptr<Texture>& picture = tiles_[tile];
    if (box.Within(far).IsEmpty()) {
      picture.reset();
      continue;
    }
    const Rect all{0, 0, static_cast<float>(box.right - box.left), static_cast<float>(box.bottom - box.top)};
    if (!picture) {
      // What comes into the window is drawn at once, and what comes near it a tile a frame.
      if (box.Within(view).IsEmpty() && (drawnAhead || box.Within(near).IsEmpty())) continue;
      drawnAhead = drawnAhead || box.Within(view).IsEmpty();
      picture = std::make_shared<Texture>(
          box.right - box.left, box.bottom - box.top, [list = std::weak_ptr<const DrawList>(list_), whole, box] {
            const std::shared_ptr<const DrawList> drawn = list.lock();
            return drawn ? SoftwareRenderer().RenderPart(*drawn, whole, box)
                         : Bitmap::Filled(box.right - box.left, box.bottom - box.top, {});
          });
      // Shown texel for pixel, as drawn.
      picture->smooth = picture->mipmapped = false;
      renderer_.DrawPart(*list_, box, box, picture->Redraw(all));
      continue;
    }
    Box touched;
    for (const Box& region : changed) touched = touched.Joined(region.Within(box));
    if (touched.IsEmpty()) continue;
    const Rect differing{static_cast<float>(touched.left - box.left), static_cast<float>(touched.top - box.top),
                         static_cast<float>(touched.right - touched.left),
                         static_cast<float>(touched.bottom - touched.top)};
    // Pixels that only the graphics card holds are drawn whole again, though only that part of them differs.
    if (!picture->HoldsPixels()) {
      renderer_.DrawPart(*list_, box, box, picture->Redraw(differing));
      continue;
    }
    Bitmap& pixels = picture->Edit(differing);
    for (const Box& region : changed) {
      if (!region.Within(box).IsEmpty()) renderer_.DrawPart(*list_, region, box, pixels);
    }
  }
  renderer_.Finish(*list_);
}

void FlatLayer::Show(DrawList& list) const {
  if (alpha_ <= 0 || tiledWidth_ != width_ || tiledHeight_ != height_) return;
  const Color32 tint = Color{brightness_, brightness_, brightness_, alpha_}.ToBytes();
  const Box view = InView(0);
  for (size_t tile = 0; tile < tiles_.size(); ++tile) {
    const Box box = TileBox(tile);
    if (!tiles_[tile] || box.Within(view).IsEmpty()) continue;
    // The picture's rows run down from its top, the screen's up.
    const float top = origin_.y + static_cast<float>(height_);
    const Vector2 min{origin_.x + static_cast<float>(box.left), top - static_cast<float>(box.bottom)},
        max{origin_.x + static_cast<float>(box.right), top - static_cast<float>(box.top)};
    const Quad quad{
        {{{min.x, max.y}, {0, 0}, tint}, {max, {1, 0}, tint}, {{max.x, min.y}, {1, 1}, tint}, {min, {0, 1}, tint}}};
    list.Add(tiles_[tile], clip_, true, quad);
  }
}

}  // namespace yx
