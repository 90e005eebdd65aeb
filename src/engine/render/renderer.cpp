#include "engine/render/renderer.h"

#include "engine/assets/texture.h"
#include "engine/render/covers.h"
#include "engine/render/frame_comparison.h"

namespace yx {
namespace {

/// A shape that covers fewer pixels than this is filled whole, clear parts and all.
constexpr double kLeastTrimmedArea = 64 * 64;

/// Of the polygon with these corners, in order.
double AreaOf(std::span<const Vertex> corners) {
  double twice = 0;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vector2 a = corners[i].position, b = corners[(i + 1) % corners.size()].position;
    twice += double{a.x} * b.y - double{b.x} * a.y;
  }
  return std::abs(twice) / 2;
}

/// Of the polygon with these corners, in order, the area that lies within the box.
double AreaWithin(std::span<const Vertex> corners, const PixelBox& box) {
  if (box.IsEmpty()) return 0;
  // Cut by each side of the box in turn.
  std::vector<Vector2> polygon, cut;
  for (const Vertex& corner : corners) polygon.push_back(corner.position);
  const float sides[] = {static_cast<float>(box.left), static_cast<float>(box.top), static_cast<float>(box.right),
                         static_cast<float>(box.bottom)};
  for (int side = 0; side < 4 && !polygon.empty(); ++side) {
    const int axis = side % 2;
    const float edge = sides[side];
    const auto inside = [&](Vector2 p) { return side < 2 ? p[axis] >= edge : p[axis] <= edge; };
    cut.clear();
    for (size_t i = 0; i < polygon.size(); ++i) {
      const Vector2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
      if (inside(a)) cut.push_back(a);
      if (inside(a) != inside(b)) cut.push_back(a + (b - a) * ((edge - a[axis]) / (b[axis] - a[axis])));
    }
    std::swap(polygon, cut);
  }
  double twice = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vector2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    twice += double{a.x} * b.y - double{b.x} * a.y;
  }
  return std::abs(twice) / 2;
}

}  // namespace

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
  opacity_.ForgetGone();
  outline_.Trace(list, viewport);
  viewport_ = viewport;
  Cover(outline_, [this](const Shape& shape) { return sparing && Hides(shape); });
  ++tally_.frames;
  tally_.framePixels += static_cast<double>(viewport.Area());
  return kept && sparing && viewport == last_.viewport ? FrameComparison::Changed(last_, outline_)
                                                       : std::vector<Box>{viewport};
}

void Renderer::End(const DrawList&) {
  outline_.NoteVersions();
  std::swap(last_, outline_);
  // The frame before holds its pictures no longer than the list that drew them.
  outline_.batches.clear();
}

void Renderer::Draw(const DrawList& list, const Box& region) {
  const Hidden hidden = Hide(outline_.shapes, region);
  if (hidden.large.IsEmpty()) return Paint(list, region, hidden.backdrop);
  // Behind a large opaque shape nothing is drawn, though what it leaves of the region shows all that lies behind:
  // the strips around it are drawn apart from its box.
  for (const Box& strip : StripsAround(region, hidden.large)) {
    if (!strip.IsEmpty()) Paint(list, strip, Hide(outline_.shapes, strip).backdrop);
  }
  Paint(list, hidden.large, Hide(outline_.shapes, hidden.large).backdrop);
}

bool Renderer::Hides(const Shape& shape) {
  const Outline::Batch& batch = outline_.batches[shape.batch];
  if (!batch.quads) return false;
  const std::span<const Vertex> corners = outline_.Corners(shape);
  return MayHide(corners) &&
         (!batch.texture || IsOpaque(batch.texture) || opacity_.OpaqueWithin(batch.texture, corners, shape.level));
}

bool Renderer::Trim(const std::shared_ptr<Texture>& texture, std::span<const Vertex> run, int level) {
  bands_.clear();
  bandEnds_.clear();
  if (!trimming || !texture) return false;
  bool large = false;
  for (size_t first = 0; first + 4 <= run.size() && !large; first += 4) {
    large = AreaOf(run.subspan(first, 4)) >= kLeastTrimmedArea;
  }
  if (!large) return false;
  // What is learnt before a picture is first filled, so that it is filled alike from the first frame on.
  if (!opacity_.Opaque(texture)) Learn(texture, level);
  const Silhouette* silhouette = opacity_.SilhouetteOf(texture);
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

void Renderer::Paint(const DrawList& list, const Box& region, bool backdropHidden) {
  if (!backdropHidden) {
    Clear(region);
    CountFilled(region.Area());
  }
  const std::vector<Shape>& shapes = outline_.shapes;
  for (size_t i = 0; i < shapes.size();) {
    const Shape& shape = shapes[i];
    size_t end = i;
    for (; end < shapes.size() && !shapes[end].hidden && shapes[end].batch == shape.batch; ++end) {
      if (end > i && (shapes[end].opaque != shape.opaque || shapes[end].level != shape.level)) break;
    }
    if (end == i) {
      ++i;
      continue;
    }
    const size_t corners = outline_.CornersOf(shape);
    const DrawList::Batch& batch = list.batches[shape.batch];
    const Box clip = outline_.batches[shape.batch].clip.Within(region);
    const std::span<const Vertex> run = std::span(outline_.vertices).subspan(shape.first, (end - i) * corners);
    if (batch.quads && !shape.opaque && Trim(batch.texture, run, shape.level)) {
      for (size_t quad = 0, from = 0; quad < bandEnds_.size(); from = bandEnds_[quad++]) {
        const Box box = shapes[i + quad].box.Within(region);
        for (size_t first = from; first < bandEnds_[quad]; first += 4) {
          tally_.pixels += AreaWithin(std::span(&bands_[first], 4), box);
        }
      }
      Fill({batch.texture, shape.level, clip, true, false, run, bands_, bandEnds_});
      i = end;
      continue;
    }
    for (size_t counted = i; counted < end; ++counted) {
      const Shape& filled = shapes[counted];
      tally_.pixels += AreaWithin(outline_.Corners(filled), filled.box.Within(region));
    }
    Fill({batch.texture, shape.level, clip, batch.quads, shape.opaque, run});
    i = end;
  }
}

}  // namespace yx
