#include "engine/ui/flat_layer.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/texture.h"
#include "engine/scene/node.h"

namespace yx {
namespace {

/// Tiles this far from the window, in its own sizes, are drawn ahead of need; those beyond twice as far are let go of.
constexpr float kAhead = 0.25f;
/// After a resize, tiles drawn a frame until those in the window are; meanwhile the old ones show, scaled. The frame of
/// the resize itself draws only what they do not show, as it draws all the window anew.
constexpr int kTilesAFrameAfterResize = 2;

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

DrawList* FlatLayer::Begin() {
  Resize();
  // The frame of a resize draws all the window anew: what only the tiles drawn in later frames would show, the glyphs
  // of a new size among it, is left to those.
  const Box view = InView(0);
  standingIn_ = resized_ && !oldTiles_.empty();
  for (size_t tile = 0; standingIn_ && tile < tiles_.size(); ++tile) {
    const Box shown = TileBox(tile, columns_, tiledWidth_, tiledHeight_).Within(view);
    standingIn_ = shown.IsEmpty() || OldTilesShow(shown);
  }
  if (standingIn_) return nullptr;
  list_->Clear();
  return list_.get();
}

void FlatLayer::Resize() {
  resized_ = tiledWidth_ != width_ || tiledHeight_ != height_;
  if (!resized_) return;
  // What the window showed stands in, scaled, for what is not drawn yet at the new size; while the size changes again
  // and again, the tiles of the last size that was drawn whole stand in all along.
  if (oldTiles_.empty() && std::ranges::any_of(tiles_, [](const auto& tile) { return tile != nullptr; })) {
    oldTiles_ = std::move(tiles_);
    oldColumns_ = columns_;
    oldWidth_ = tiledWidth_;
    oldHeight_ = tiledHeight_;
  }
  tiledWidth_ = width_;
  tiledHeight_ = height_;
  columns_ = (width_ + kTileSide - 1) / kTileSide;
  tiles_.assign(static_cast<size_t>(columns_) * ((height_ + kTileSide - 1) / kTileSide), nullptr);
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

FlatLayer::Box FlatLayer::TileBox(size_t tile, int columns, int width, int height) {
  const int left = static_cast<int>(tile % columns) * kTileSide, top = static_cast<int>(tile / columns) * kTileSide;
  return {left, top, std::min(left + kTileSide, width), std::min(top + kTileSide, height)};
}

bool FlatLayer::OldTilesShow(const Box& box) const {
  if (oldTiles_.empty() || oldColumns_ <= 0) return false;
  const double across = static_cast<double>(oldWidth_) / width_, down = static_cast<double>(oldHeight_) / height_;
  const int rows = static_cast<int>(oldTiles_.size()) / oldColumns_;
  const auto tileOf = [](double pixel, int count) {
    return std::clamp(static_cast<int>(std::floor(pixel / kTileSide)), 0, count - 1);
  };
  // The old pixels that the box shows, scaled: of those on its edges, the ones reaching furthest out.
  const int left = tileOf(std::floor(box.left * across), oldColumns_),
            right = tileOf(std::ceil(box.right * across) - 1, oldColumns_),
            top = tileOf(std::floor(box.top * down), rows), bottom = tileOf(std::ceil(box.bottom * down) - 1, rows);
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) {
      if (!oldTiles_[static_cast<size_t>(row) * oldColumns_ + column]) return false;
    }
  }
  return true;
}

void FlatLayer::Render() {
  if (width_ <= 0 || height_ <= 0 || standingIn_) return;
  const bool kept = !resized_;
  const Box whole{0, 0, width_, height_};
  const std::vector<Box> changed = renderer_.Compare(*list_, whole, kept);
  const float windowSide = std::max(clip_.width, clip_.height);
  const Box view = InView(0), near = InView(static_cast<int>(windowSide * kAhead)),
            far = InView(static_cast<int>(windowSide * kAhead * 2));
  bool drawnAhead = false, allInView = true;
  int drawn = 0;
  const int mostStandingIn = kept ? kTilesAFrameAfterResize : 0;
  for (size_t tile = 0; tile < tiles_.size(); ++tile) {
    const Box box = TileBox(tile, columns_, tiledWidth_, tiledHeight_);
    std::shared_ptr<Texture>& picture = tiles_[tile];
    if (box.Within(far).IsEmpty()) {
      picture.reset();
      continue;
    }
    const Rect all{0, 0, static_cast<float>(box.right - box.left), static_cast<float>(box.bottom - box.top)};
    if (!picture) {
      // What comes into the window is drawn at once, and what comes near it a tile a frame. After a resize, what the
      // old tiles show waits, and comes a few tiles a frame.
      const bool inView = !box.Within(view).IsEmpty();
      if (!inView && (drawnAhead || !oldTiles_.empty() || box.Within(near).IsEmpty())) continue;
      if (inView && OldTilesShow(box.Within(view))) {
        if (drawn == mostStandingIn) {
          allInView = false;
          continue;
        }
        ++drawn;
      }
      drawnAhead = drawnAhead || !inView;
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
  if (allInView) oldTiles_.clear();
}

void FlatLayer::Show(DrawList& list) const {
  if (alpha_ <= 0 || tiledWidth_ != width_ || tiledHeight_ != height_) return;
  const Color32 tint = Color{brightness_, brightness_, brightness_, alpha_}.ToBytes();
  // The picture's rows run down from its top, the screen's up.
  const float top = origin_.y + static_cast<float>(height_);
  const auto add = [&](const std::shared_ptr<Texture>& tile, const Box& box, float across, float down) {
    const Vector2 min{origin_.x + static_cast<float>(box.left) * across, top - static_cast<float>(box.bottom) * down},
        max{origin_.x + static_cast<float>(box.right) * across, top - static_cast<float>(box.top) * down};
    if (Rect::Between(min, max).Intersection(clip_).IsEmpty()) return;
    const Quad quad{
        {{{min.x, max.y}, {0, 0}, tint}, {max, {1, 0}, tint}, {{max.x, min.y}, {1, 1}, tint}, {min, {0, 1}, tint}}};
    list.Add(tile, clip_, true, quad);
  };
  for (size_t tile = 0; tile < oldTiles_.size(); ++tile) {
    if (!oldTiles_[tile]) continue;
    add(oldTiles_[tile], TileBox(tile, oldColumns_, oldWidth_, oldHeight_),
        static_cast<float>(width_) / static_cast<float>(oldWidth_),
        static_cast<float>(height_) / static_cast<float>(oldHeight_));
  }
  for (size_t tile = 0; tile < tiles_.size(); ++tile) {
    if (tiles_[tile]) add(tiles_[tile], TileBox(tile, columns_, tiledWidth_, tiledHeight_), 1, 1);
  }
}

}  // namespace yx
