#include "engine/render/frame_comparison.h"

#include <tuple>

#include "engine/assets/texture.h"

namespace yx {
namespace {

/// Where shapes came or went, how far ahead in either list a shape that matches is looked for.
constexpr size_t kLookAhead = 48;

/// An upright rectangle whose picture stands upright in it, its first corner the top left of both.
bool IsUprightAndUnturned(std::span<const Vertex> q) {
  return q[0].position.y == q[1].position.y && q[1].position.x == q[2].position.x &&
         q[2].position.y == q[3].position.y && q[3].position.x == q[0].position.x && q[0].uv.y == q[1].uv.y &&
         q[1].uv.x == q[2].uv.x && q[2].uv.y == q[3].uv.y && q[3].uv.x == q[0].uv.x && q[0].uv.x != q[2].uv.x &&
         q[0].uv.y != q[2].uv.y;
}

}  // namespace

void ChangedRegions::Add(PixelBox box) {
  // Boxes that lie close together are drawn as one, where that adds few pixels.
  for (auto near = boxes_.begin(); near != boxes_.end();) {
    const PixelBox joined = near->Joined(box);
    if (joined.Area() > near->Area() + box.Area() + kJoinedPixels) {
      ++near;
      continue;
    }
    box = joined;
    boxes_.erase(near);
    near = boxes_.begin();
  }
  boxes_.push_back(box);
  if (boxes_.size() <= kMost) return;
  // Too many: the two whose box together grows least become one.
  size_t first = 0, second = 1;
  int64_t least = INT64_MAX;
  for (size_t i = 0; i < boxes_.size(); ++i) {
    for (size_t j = i + 1; j < boxes_.size(); ++j) {
      const int64_t growth = boxes_[i].Joined(boxes_[j]).Area() - boxes_[i].Area() - boxes_[j].Area();
      if (growth < least) std::tie(least, first, second) = std::tuple(growth, i, j);
    }
  }
  boxes_[first] = boxes_[first].Joined(boxes_[second]);
  boxes_.erase(boxes_.begin() + static_cast<ptrdiff_t>(second));
}

std::vector<PixelBox> FrameComparison::Changed(const Outline& before, const Outline& now) {
  return FrameComparison(before, now).Changed();
}

bool FrameComparison::SameShape(const Shape& shape, const Shape& last, PixelBox* part) {
  const Outline::Batch &batch = now_.batches[shape.batch], &lastBatch = before_.batches[last.batch];
  if (batch.texture != lastBatch.texture || batch.quads != lastBatch.quads || batch.clip != lastBatch.clip) {
    return false;
  }
  const std::span<const Vertex> corners = now_.Corners(shape);
  if (!std::ranges::equal(corners, before_.Corners(last))) return false;
  // A picture changed in place looks different under the same corners, where they show the part that changed.
  Texture* texture = batch.texture.get();
  if (!texture || texture->Version() == lastBatch.version) return true;
  const uint32_t since = lastBatch.version;
  auto edited =
      std::ranges::find_if(edited_, [&](const Edited& e) { return e.texture == texture && e.since == since; });
  if (edited == edited_.end()) edited = edited_.insert(edited_.end(), {texture, since, texture->EditedSince(since)});
  const Vector2 size{static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
  Vector2 min = corners[0].uv * size, max = min;
  for (const Vertex& corner : corners.subspan(1)) {
    const Vector2 texel = corner.uv * size;
    min = {std::min(min.x, texel.x), std::min(min.y, texel.y)};
    max = {std::max(max.x, texel.x), std::max(max.y, texel.y)};
  }
  // Smoothing reaches beyond the edge of what is shown, as far as a texel of the halved picture that is drawn.
  const float reach = static_cast<float>(2 << shape.level);
  const Vector2 margin{reach, reach};
  const Rect changed = Rect::Between(min - margin, max + margin).Intersection(edited->pixels);
  if (changed.IsEmpty()) return true;
  if (part && batch.quads && IsUprightAndUnturned(corners)) {
    // An upright picture shows what changed in a box of its own, as far as smoothing reaches beyond it.
    const Vertex &from = corners[0], &to = corners[2];
    const auto onTarget = [&](Vector2 texel) {
      const Vector2 uv{texel.x / size.x, texel.y / size.y};
      const Vector2 share{(uv.x - from.uv.x) / (to.uv.x - from.uv.x), (uv.y - from.uv.y) / (to.uv.y - from.uv.y)};
      return from.position + (to.position - from.position) * share;
    };
    const Vector2 a = onTarget(changed.Min() - margin), b = onTarget(changed.Max() + margin);
    *part = Covered({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}, shape.box);
  }
  return false;
}

std::vector<PixelBox> FrameComparison::Changed() {
  const std::vector<Shape>&shapes = now_.shapes, &lastShapes = before_.shapes;
  const size_t now = shapes.size(), before = lastShapes.size();
  size_t same = 0, sameAtEnd = 0;
  while (same < now && same < before && SameShape(shapes[same], lastShapes[same])) ++same;
  while (sameAtEnd < now - same && sameAtEnd < before - same &&
         SameShape(shapes[now - 1 - sameAtEnd], lastShapes[before - 1 - sameAtEnd])) {
    ++sameAtEnd;
  }
  ChangedRegions changed;
  const auto add = [&changed, this](const PixelBox& shape) {
    if (shape.IsEmpty()) return;
    // A pixel's worth of room for rasterisers that round an edge the other way.
    changed.Add(PixelBox{shape.left - 1, shape.top - 1, shape.right + 1, shape.bottom + 1}.Within(before_.viewport));
  };
  // Between the two ends, shapes that stand in the same place of both lists are compared one by one. Where some came
  // or went, those that both lists hold in the same order look the same, and only the others count.
  const bool paired = now == before;
  std::vector<bool> keptNow(paired ? 0 : now - sameAtEnd - same), keptBefore(paired ? 0 : before - sameAtEnd - same);
  if (!paired) Align(same, now - sameAtEnd, before - sameAtEnd, keptNow, keptBefore);
  for (size_t i = same; i < now - sameAtEnd; ++i) {
    PixelBox part;
    if (paired ? SameShape(shapes[i], lastShapes[i], &part) : keptNow[i - same]) continue;
    if (!part.IsEmpty()) {
      // Only part of its picture changed.
      if (!shapes[i].covered) add(part);
      continue;
    }
    // What an unchanged opaque shape covered then and covers now looks the same, however it changed beneath.
    if (!shapes[i].covered) add(shapes[i].box);
    if (paired && !lastShapes[i].covered) add(lastShapes[i].box);
  }
  if (!paired) {
    for (size_t i = same; i < before - sameAtEnd; ++i) {
      if (!keptBefore[i - same] && !lastShapes[i].covered) add(lastShapes[i].box);
    }
  }
  return changed.Boxes();
}

void FrameComparison::Align(size_t from, size_t end, size_t endBefore, std::vector<bool>& keptNow,
                            std::vector<bool>& keptBefore) {
  const auto same = [&](size_t now, size_t before) {
    return SameShape(now_.shapes[from + now], before_.shapes[from + before]);
  };
  const size_t count = end - from, countBefore = endBefore - from;
  for (size_t now = 0, before = 0; now < count && before < countBefore;) {
    if (same(now, before)) {
      keptNow[now++] = keptBefore[before++] = true;
      continue;
    }
    // The nearest shape at which the lists agree again, some having come into this one or gone from the last; or
    // else one that changed in place.
    size_t skip = 1;
    for (; skip <= kLookAhead; ++skip) {
      if (now + skip < count && same(now + skip, before)) {
        now += skip;
        break;
      }
      if (before + skip < countBefore && same(now, before + skip)) {
        before += skip;
        break;
      }
    }
    if (skip > kLookAhead) ++now, ++before;
  }
}

}  // namespace yx
