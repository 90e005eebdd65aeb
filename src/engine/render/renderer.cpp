#include "engine/render/renderer.h"

#include <tuple>

#include "engine/assets/texture.h"

namespace yx {
namespace {

/// Smoothing between four texels starts to skip detail when a picture shrinks further than this.
constexpr float kMostTexelsPerPixel = 2.3f;
constexpr int kDeepestLevel = 5;
/// The opaque shapes in front against which each shape is tested: the largest ones.
constexpr size_t kMostCovers = 8;
/// An opaque shape in front that hides at least this share of a region has its box drawn apart from the rest.
constexpr int64_t kSharePerCover = 4;
/// Of a picture that is not opaque throughout, which blocks of this many texels square are.
constexpr int kOpacityBlock = 8;
/// What changed in a frame is drawn again in at most this many boxes.
constexpr size_t kMostRegions = 6;
/// Where shapes came or went, how far ahead in either list a shape that matches is looked for.
constexpr size_t kLookAhead = 48;
/// Two boxes become one when that adds at most these many pixels to what they hold apart.
constexpr int64_t kJoinedPixels = 48 * 48;
/// A shape that covers fewer pixels than this is filled whole, clear parts and all.
constexpr double kLeastTrimmedArea = 64 * 64;

/// How many times to halve the picture for the shape that begins with these three vertices.
int LevelForShape(const Texture* texture, const Vertex* corners) {
  if (!texture) return 0;
  const Vector2 size{static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
  const auto density = [&](const Vertex& a, const Vertex& b) {
    return ((a.uv - b.uv) * size).Length() / std::max((a.position - b.position).Length(), 1e-3f);
  };
  // The less crowded direction decides, or a squeezed slice would blur beside its neighbours.
  return Renderer::LevelFor(*texture, std::min(density(corners[0], corners[1]), density(corners[1], corners[2])));
}

/// A graphics card snaps each corner to a 256th of a pixel, and settles a pixel whose centre lies exactly on an edge by
/// the way its target runs: a picture kept in memory and the window run up and down opposite ways. A corner that close
/// to a pixel's centre is moved just before it, where every target rounds it alike, and as the software rasteriser did.
constexpr float kNearCentre = 1.f / 128, kBeforeCentre = 1.f / 32;

float OffCentre(float coordinate) {
  const float centre = std::floor(coordinate) + 0.5f;
  return std::abs(coordinate - centre) < kNearCentre ? centre - kBeforeCentre : coordinate;
}

int FirstCentreFrom(float edge, int low, int high) {
  const float pixel = std::ceil(edge - 0.5f);
  return pixel >= static_cast<float>(high) ? high : pixel > static_cast<float>(low) ? static_cast<int>(pixel) : low;
}

/// Of the polygon with these corners, in order.
double AreaOf(std::span<const Vertex> corners) {
  double twice = 0;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vector2 a = corners[i].position, b = corners[(i + 1) % corners.size()].position;
    twice += double{a.x} * b.y - double{b.x} * a.y;
  }
  return std::abs(twice) / 2;
}

/// An upright rectangle whose picture stands upright in it, its first corner the top left of both.
bool IsUprightAndUnturned(std::span<const Vertex> q) {
  return q[0].position.y == q[1].position.y && q[1].position.x == q[2].position.x &&
         q[2].position.y == q[3].position.y && q[3].position.x == q[0].position.x && q[0].uv.y == q[1].uv.y &&
         q[1].uv.x == q[2].uv.x && q[2].uv.y == q[3].uv.y && q[3].uv.x == q[0].uv.x && q[0].uv.x != q[2].uv.x &&
         q[0].uv.y != q[2].uv.y;
}

bool IsUprightRectangle(std::span<const Vertex> q) {
  const auto p = [&q](size_t i) { return q[i].position; };
  return (p(0).y == p(1).y && p(1).x == p(2).x && p(2).y == p(3).y && p(3).x == p(0).x) ||
         (p(0).x == p(1).x && p(1).y == p(2).y && p(2).x == p(3).x && p(3).y == p(0).y);
}

}  // namespace

/// The largest opaque shapes in front of those walked so far, from the front.
class Renderer::Covers {
 public:
  bool Hide(const Box& box) const {
    return std::ranges::any_of(covers_, [&](const Box& cover) { return Shrunk(cover).Holds(box); });
  }
  /// The largest cover that holds at least that share of the region but not all of it: behind it, nothing need be
  /// drawn.
  Box Large(const Box& region) const {
    Box largest;
    for (const Box& whole : covers_) {
      const Box cover = Shrunk(whole);
      if (cover != region && cover.Area() * kSharePerCover >= region.Area() && cover.Area() > largest.Area()) {
        largest = cover;
      }
    }
    return largest;
  }
  /// Covers that meet along a whole edge, as the tiles of a picture do, become one.
  void Add(const Box& box, const Box& region) {
    region_ = region;
    Box cover = box;
    for (auto other = covers_.begin(); other != covers_.end();) {
      const bool besideIt = other->top == cover.top && other->bottom == cover.bottom &&
                            (other->right == cover.left || other->left == cover.right);
      const bool aboveOrBelow = other->left == cover.left && other->right == cover.right &&
                                (other->bottom == cover.top || other->top == cover.bottom);
      if (!besideIt && !aboveOrBelow) {
        ++other;
        continue;
      }
      cover = cover.Joined(*other);
      covers_.erase(other);
      other = covers_.begin();
    }
    if (Shrunk(cover).IsEmpty()) return;
    if (covers_.size() < kMostCovers) {
      covers_.push_back(cover);
      return;
    }
    const auto smallest = std::ranges::min_element(covers_, {}, &Box::Area);
    if (smallest->Area() < cover.Area()) *smallest = cover;
  }

 private:
  /// Its edges inside the region keep a pixel's room, for rasterisers that round them the other way.
  Box Shrunk(const Box& box) const {
    return {box.left == region_.left ? box.left : box.left + 1, box.top == region_.top ? box.top : box.top + 1,
            box.right == region_.right ? box.right : box.right - 1,
            box.bottom == region_.bottom ? box.bottom : box.bottom - 1};
  }

  std::vector<Box> covers_;
  Box region_;
};

int Renderer::LevelFor(const Texture& texture, float texelsPerPixel) {
  if (!texture.mipmapped || !texture.smooth) return 0;
  int level = 0;
  for (; texelsPerPixel > kMostTexelsPerPixel && level < kDeepestLevel; texelsPerPixel /= 2) ++level;
  return level;
}

Renderer::Box Renderer::Box::Joined(const Box& other) const {
  if (other.IsEmpty()) return *this;
  if (IsEmpty()) return other;
  return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
          std::max(bottom, other.bottom)};
}

Renderer::Box Renderer::Covered(Vector2 min, Vector2 max, const Box& within) {
  return {FirstCentreFrom(min.x, within.left, within.right), FirstCentreFrom(min.y, within.top, within.bottom),
          FirstCentreFrom(max.x, within.left, within.right), FirstCentreFrom(max.y, within.top, within.bottom)};
}

void Renderer::LearnOpacity(const std::shared_ptr<Texture>& texture, const Bitmap& pixels) {
  const bool opaque = std::ranges::all_of(pixels.pixels, [](Color32 pixel) { return pixel.a == 255; });
  Opacity learnt{texture->Version(), opaque};
  if (!opaque && pixels.width > 0 && pixels.height > 0) {
    // The middle of a framed panel may hide what lies behind it, though its corners are clear.
    learnt.width = pixels.width;
    learnt.height = pixels.height;
    learnt.columns = (pixels.width + kOpacityBlock - 1) / kOpacityBlock;
    learnt.opaqueBlocks.assign(
        static_cast<size_t>(learnt.columns) * ((pixels.height + kOpacityBlock - 1) / kOpacityBlock), true);
    for (int y = 0; y < pixels.height; ++y) {
      const Color32* row = &pixels.pixels[static_cast<size_t>(y) * pixels.width];
      for (int x = 0; x < pixels.width; ++x) {
        if (row[x].a != 255) learnt.opaqueBlocks[(y / kOpacityBlock) * learnt.columns + x / kOpacityBlock] = false;
      }
    }
  }
  if (const auto known = opacity_.find(texture);
      known != opacity_.end() && known->second.version == learnt.version && known->second.silhouette) {
    // The silhouette learnt first stays, so that a shape is filled alike however often its picture is learnt again.
    learnt.silhouette = std::move(known->second.silhouette);
  } else if (!opaque) {
    learnt.silhouette.emplace(pixels, texture->Width());
  }
  opacity_.insert_or_assign(texture, std::move(learnt));
}

const Silhouette* Renderer::SilhouetteOf(const std::shared_ptr<Texture>& texture, int level) {
  auto found = opacity_.find(texture);
  if (found == opacity_.end() || found->second.version != texture->Version()) {
    Learn(texture, level);
    found = opacity_.find(texture);
    if (found == opacity_.end() || found->second.version != texture->Version()) return nullptr;
  }
  return found->second.silhouette ? &*found->second.silhouette : nullptr;
}

bool Renderer::KnownOpaqueWithin(const std::shared_ptr<Texture>& texture, std::span<const Vertex> corners,
                                 int level) const {
  const auto found = opacity_.find(texture);
  if (found == opacity_.end() || found->second.version != texture->Version()) return false;
  const Opacity& learnt = found->second;
  if (learnt.opaque) return true;
  if (learnt.opaqueBlocks.empty()) return false;
  Vector2 min = corners[0].uv, max = min;
  for (const Vertex& corner : corners) {
    min = {std::min(min.x, corner.uv.x), std::min(min.y, corner.uv.y)};
    max = {std::max(max.x, corner.uv.x), std::max(max.y, corner.uv.y)};
  }
  // Smoothing reaches a texel beyond the edge of what is shown, of the halved picture that is drawn.
  const float margin = static_cast<float>(learnt.width) / static_cast<float>(std::max(texture->Width(), 1)) *
                           static_cast<float>(2 << level) +
                       1;
  const auto blocks = [margin](float from, float to, int size) {
    const int first = std::clamp(static_cast<int>(std::floor(from * static_cast<float>(size) - margin)), 0, size - 1);
    const int last = std::clamp(static_cast<int>(std::ceil(to * static_cast<float>(size) + margin)) - 1, 0, size - 1);
    return std::pair{first / kOpacityBlock, last / kOpacityBlock};
  };
  const auto [left, right] = blocks(min.x, max.x, learnt.width);
  const auto [top, bottom] = blocks(min.y, max.y, learnt.height);
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) {
      if (!learnt.opaqueBlocks[static_cast<size_t>(row) * learnt.columns + column]) return false;
    }
  }
  return true;
}

std::optional<bool> Renderer::KnownOpaque(const std::shared_ptr<Texture>& texture) const {
  const auto found = opacity_.find(texture);
  if (found == opacity_.end() || found->second.version != texture->Version()) return std::nullopt;
  return found->second.opaque;
}

void Renderer::Outline(const DrawList& list, const Box& viewport, std::vector<Vertex>& vertices,
                       std::vector<Shape>& shapes, std::vector<Box>& clips) const {
  const auto onTarget = [&viewport](Vector2 p) {
    return Vector2{OffCentre(static_cast<float>(viewport.left) + p.x),
                   OffCentre(static_cast<float>(viewport.bottom) - p.y)};
  };
  vertices = list.vertices;
  for (Vertex& vertex : vertices) {
    // SDL refuses a whole run for one coordinate that rounding has pushed off its picture.
    const Vector2 uv{std::clamp(vertex.uv.x, 0.f, 1.f), std::clamp(vertex.uv.y, 0.f, 1.f)};
    vertex = {onTarget(vertex.position), uv, Premultiplied(vertex.color)};
  }
  shapes.clear();
  clips.clear();
  for (size_t index = 0; index < list.batches.size(); ++index) {
    const DrawList::Batch& batch = list.batches[index];
    const Vector2 topLeft = onTarget({batch.clip.x, batch.clip.Max().y});
    const Box clip = Covered(topLeft, onTarget({batch.clip.Max().x, batch.clip.y}), viewport);
    clips.push_back(clip);
    const size_t corners = batch.quads ? 4 : 3;
    for (size_t first = batch.first; first + corners <= batch.first + batch.count; first += corners) {
      Vector2 min = vertices[first].position, max = min;
      for (size_t corner = first + 1; corner < first + corners; ++corner) {
        min = {std::min(min.x, vertices[corner].position.x), std::min(min.y, vertices[corner].position.y)};
        max = {std::max(max.x, vertices[corner].position.x), std::max(max.y, vertices[corner].position.y)};
      }
      shapes.push_back({index, first, clip.IsEmpty() ? Box{} : Covered(min, max, clip)});
    }
  }
}

bool Renderer::SameShape(const DrawList& list, const Shape& shape, const Shape& last, Box* part) const {
  const DrawList::Batch &batch = list.batches[shape.batch], &lastBatch = last_.batches[last.batch];
  if (batch.texture != lastBatch.texture || batch.quads != lastBatch.quads ||
      clips_[shape.batch] != lastClips_[last.batch]) {
    return false;
  }
  const size_t corners = batch.quads ? 4 : 3;
  if (!std::equal(vertices_.begin() + static_cast<ptrdiff_t>(shape.first),
                  vertices_.begin() + static_cast<ptrdiff_t>(shape.first + corners),
                  lastVertices_.begin() + static_cast<ptrdiff_t>(last.first))) {
    return false;
  }
  // A picture changed in place looks different under the same corners, where they show the part that changed.
  Texture* texture = batch.texture.get();
  if (!texture || texture->Version() == lastVersions_[last.batch]) return true;
  const uint32_t since = lastVersions_[last.batch];
  auto edited =
      std::ranges::find_if(edited_, [&](const Edited& e) { return e.texture == texture && e.since == since; });
  if (edited == edited_.end()) edited = edited_.insert(edited_.end(), {texture, since, texture->EditedSince(since)});
  const Vector2 size{static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
  Vector2 min = vertices_[shape.first].uv * size, max = min;
  for (size_t corner = shape.first + 1; corner < shape.first + corners; ++corner) {
    const Vector2 texel = vertices_[corner].uv * size;
    min = {std::min(min.x, texel.x), std::min(min.y, texel.y)};
    max = {std::max(max.x, texel.x), std::max(max.y, texel.y)};
  }
  // Smoothing reaches beyond the edge of what is shown, as far as a texel of the halved picture that is drawn.
  const float reach = static_cast<float>(2 << LevelForShape(texture, &vertices_[shape.first]));
  const Vector2 margin{reach, reach};
  const Rect changed = Rect::Between(min - margin, max + margin).Intersection(edited->pixels);
  if (changed.IsEmpty()) return true;
  if (part && batch.quads && IsUprightAndUnturned(std::span(&vertices_[shape.first], 4))) {
    // An upright picture shows what changed in a box of its own, as far as smoothing reaches beyond it.
    const Vertex &from = vertices_[shape.first], &to = vertices_[shape.first + 2];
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

std::vector<Renderer::Box> Renderer::Changed(const DrawList& list) const {
  const size_t now = shapes_.size(), before = lastShapes_.size();
  size_t same = 0, sameAtEnd = 0;
  while (same < now && same < before && SameShape(list, shapes_[same], lastShapes_[same])) ++same;
  while (sameAtEnd < now - same && sameAtEnd < before - same &&
         SameShape(list, shapes_[now - 1 - sameAtEnd], lastShapes_[before - 1 - sameAtEnd])) {
    ++sameAtEnd;
  }
  std::vector<Box> changed;
  const auto add = [&changed, this](const Box& shape) {
    if (shape.IsEmpty()) return;
    // A pixel's worth of room for rasterisers that round an edge the other way.
    Box box = Box{shape.left - 1, shape.top - 1, shape.right + 1, shape.bottom + 1}.Within(lastViewport_);
    // Boxes that lie close together are drawn as one, where that adds few pixels.
    for (auto near = changed.begin(); near != changed.end();) {
      const Box joined = near->Joined(box);
      if (joined.Area() > near->Area() + box.Area() + kJoinedPixels) {
        ++near;
        continue;
      }
      box = joined;
      changed.erase(near);
      near = changed.begin();
    }
    changed.push_back(box);
    if (changed.size() <= kMostRegions) return;
    // Too many: the two whose box together grows least become one.
    size_t first = 0, second = 1;
    int64_t least = INT64_MAX;
    for (size_t i = 0; i < changed.size(); ++i) {
      for (size_t j = i + 1; j < changed.size(); ++j) {
        const int64_t growth = changed[i].Joined(changed[j]).Area() - changed[i].Area() - changed[j].Area();
        if (growth < least) std::tie(least, first, second) = std::tuple(growth, i, j);
      }
    }
    changed[first] = changed[first].Joined(changed[second]);
    changed.erase(changed.begin() + static_cast<ptrdiff_t>(second));
  };
  // Between the two ends, shapes that stand in the same place of both lists are compared one by one. Where some came
  // or went, those that both lists hold in the same order look the same, and only the others count.
  const bool paired = now == before;
  std::vector<bool> keptNow(paired ? 0 : now - sameAtEnd - same), keptBefore(paired ? 0 : before - sameAtEnd - same);
  if (!paired) Align(list, same, now - sameAtEnd, before - sameAtEnd, keptNow, keptBefore);
  for (size_t i = same; i < now - sameAtEnd; ++i) {
    Box part;
    if (paired ? SameShape(list, shapes_[i], lastShapes_[i], &part) : keptNow[i - same]) continue;
    if (!part.IsEmpty()) {
      // Only part of its picture changed.
      if (!shapes_[i].covered) add(part);
      continue;
    }
    // What an unchanged opaque shape covered then and covers now looks the same, however it changed beneath.
    if (!shapes_[i].covered) add(shapes_[i].box);
    if (paired && !lastShapes_[i].covered) add(lastShapes_[i].box);
  }
  if (!paired) {
    for (size_t i = same; i < before - sameAtEnd; ++i) {
      if (!keptBefore[i - same] && !lastShapes_[i].covered) add(lastShapes_[i].box);
    }
  }
  return changed;
}

void Renderer::Align(const DrawList& list, size_t from, size_t end, size_t endBefore, std::vector<bool>& keptNow,
                     std::vector<bool>& keptBefore) const {
  const auto same = [&](size_t now, size_t before) {
    return SameShape(list, shapes_[from + now], lastShapes_[from + before]);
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

bool Renderer::Trim(const DrawList::Batch& batch, std::span<const Vertex> run, int level, bool opaque) {
  bands_.clear();
  bandEnds_.clear();
  if (!trimming || !batch.texture || !batch.quads || opaque) return false;
  bool large = false;
  for (size_t first = 0; first + 4 <= run.size() && !large; first += 4) {
    large = AreaOf(run.subspan(first, 4)) >= kLeastTrimmedArea;
  }
  const Silhouette* silhouette = large ? SilhouetteOf(batch.texture, level) : nullptr;
  if (!silhouette) return false;
  bool trimmed = false;
  for (size_t first = 0; first + 4 <= run.size(); first += 4) {
    const std::span<const Vertex> quad = run.subspan(first, 4);
    const size_t from = bands_.size();
    if (AreaOf(quad) >= kLeastTrimmedArea && silhouette->Trim(quad, level, bands_)) {
      trimmed = true;
      // Where every target rounds them alike, as the shapes' own corners are.
      for (size_t corner = from; corner < bands_.size(); ++corner) {
        bands_[corner].position = {OffCentre(bands_[corner].position.x), OffCentre(bands_[corner].position.y)};
      }
    } else {
      bands_.insert(bands_.end(), quad.begin(), quad.end());
    }
    bandEnds_.push_back(bands_.size());
  }
  return trimmed;
}

bool Renderer::Hides(const DrawList& list, const Shape& shape) const {
  const DrawList::Batch& batch = list.batches[shape.batch];
  if (!batch.quads) return false;
  const std::span<const Vertex> corners(&vertices_[shape.first], 4);
  return IsUprightRectangle(corners) &&
         std::ranges::all_of(corners, [](const Vertex& v) { return v.color.a == 255; }) &&
         (!batch.texture || const_cast<Renderer*>(this)->IsOpaque(batch.texture) ||
          KnownOpaqueWithin(batch.texture, corners, LevelForShape(batch.texture.get(), corners.data())));
}

bool Renderer::Hide(const DrawList& list, const Box& region, Box* large) {
  Covers covers;
  for (size_t i = shapes_.size(); i-- > 0;) {
    Shape& shape = shapes_[i];
    const Box box = shape.box.Within(region);
    shape.hidden = box.IsEmpty() || covers.Hide(box);
    if (!shape.hidden && shape.opaque) covers.Add(box, region);
  }
  if (large) *large = covers.Large(region);
  return sparing && covers.Hide(region);
}

void Renderer::Cover(const DrawList& list) {
  Covers covers;
  for (size_t i = shapes_.size(); i-- > 0;) {
    Shape& shape = shapes_[i];
    shape.covered = sparing && covers.Hide(shape.box);
    shape.opaque = !shape.covered && sparing && Hides(list, shape);
    if (shape.opaque) covers.Add(shape.box, viewport_);
  }
}

Renderer::Box Renderer::Walk(const DrawList& list, const Box& viewport, bool kept) {
  Box drawn;
  for (const Box& region : Begin(list, viewport, kept)) {
    Draw(list, region);
    drawn = drawn.Joined(region);
  }
  End(list);
  return drawn;
}

std::vector<Renderer::Box> Renderer::Begin(const DrawList& list, const Box& viewport, bool kept) {
  std::erase_if(opacity_, [](const auto& entry) { return entry.first.expired(); });
  edited_.clear();
  Outline(list, viewport, vertices_, shapes_, clips_);
  viewport_ = viewport;
  Cover(list);
  ++tally_.frames;
  tally_.framePixels += static_cast<double>(viewport.Area());
  return kept && sparing && viewport == lastViewport_ ? Changed(list) : std::vector<Box>{viewport};
}

void Renderer::End(const DrawList& list) {
  last_ = list;
  lastVersions_.clear();
  for (const DrawList::Batch& batch : list.batches)
    lastVersions_.push_back(batch.texture ? batch.texture->Version() : 0);
  std::swap(lastVertices_, vertices_);
  std::swap(lastShapes_, shapes_);
  std::swap(lastClips_, clips_);
  lastViewport_ = viewport_;
}

void Renderer::Draw(const DrawList& list, const Box& region) {
  Box cover;
  const bool hidden = Hide(list, region, &cover);
  if (cover.IsEmpty()) return Paint(list, region, hidden);
  // Behind a large opaque shape nothing is drawn, though what it leaves of the region shows all that lies behind:
  // the strips around it are drawn apart from its box.
  for (const Box& strip : {Box{region.left, region.top, region.right, cover.top},
                           Box{region.left, cover.bottom, region.right, region.bottom},
                           Box{region.left, cover.top, cover.left, cover.bottom},
                           Box{cover.right, cover.top, region.right, cover.bottom}}) {
    if (!strip.IsEmpty()) Paint(list, strip, Hide(list, strip));
  }
  Paint(list, cover, Hide(list, cover));
}

void Renderer::Paint(const DrawList& list, const Box& region, bool backdropHidden) {
  if (!backdropHidden) {
    Clear(region);
    CountFilled(region.Area());
  }
  for (size_t i = 0; i < shapes_.size();) {
    const Shape& shape = shapes_[i];
    const DrawList::Batch& batch = list.batches[shape.batch];
    const int level = LevelForShape(batch.texture.get(), &vertices_[shape.first]);
    size_t end = i;
    for (; end < shapes_.size() && !shapes_[end].hidden && shapes_[end].batch == shape.batch; ++end) {
      if (end > i && (shapes_[end].opaque != shape.opaque ||
                      LevelForShape(batch.texture.get(), &vertices_[shapes_[end].first]) != level)) {
        break;
      }
    }
    if (end == i) {
      ++i;
      continue;
    }
    const size_t corners = batch.quads ? 4 : 3;
    const std::span<const Vertex> run = std::span(vertices_).subspan(shape.first, (end - i) * corners);
    if (Trim(batch, run, level, shape.opaque)) {
      for (size_t quad = 0, from = 0; quad < bandEnds_.size(); from = bandEnds_[quad++]) {
        const Box box = shapes_[i + quad].box.Within(region);
        for (size_t first = from; first < bandEnds_[quad]; first += 4) {
          tally_.pixels += std::min(AreaOf(std::span(&bands_[first], 4)), static_cast<double>(box.Area()));
        }
      }
      Fill({batch.texture, level, clips_[shape.batch].Within(region), true, false, run, bands_, bandEnds_});
      i = end;
      continue;
    }
    for (size_t counted = i; counted < end; ++counted) {
      const Shape& filled = shapes_[counted];
      const double area = AreaOf(std::span(&vertices_[filled.first], corners));
      tally_.pixels += std::min(area, static_cast<double>(filled.box.Within(region).Area()));
    }
    Fill({batch.texture, level, clips_[shape.batch].Within(region), batch.quads, shape.opaque, run});
    i = end;
  }
}

}  // namespace yx
