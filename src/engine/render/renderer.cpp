#include "engine/render/renderer.h"

#include "engine/assets/texture.h"
#include "engine/render/covers.h"
#include "engine/render/frame_comparison.h"

namespace yx {
namespace {

/// Of the polygon with these corners, in order.
double AreaOf(std::span<const Vertex> corners) {
  double twice = 0;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vector2 a = corners[i].position, b = corners[(i + 1) % corners.size()].position;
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
    for (size_t counted = i; counted < end; ++counted) {
      const Shape& filled = shapes[counted];
      tally_.pixels +=
          std::min(AreaOf(outline_.Corners(filled)), static_cast<double>(filled.box.Within(region).Area()));
    }
    const DrawList::Batch& batch = list.batches[shape.batch];
    Fill({batch.texture, shape.level, outline_.batches[shape.batch].clip.Within(region), batch.quads, shape.opaque,
          std::span(outline_.vertices).subspan(shape.first, (end - i) * corners)});
    i = end;
  }
}

}  // namespace yx
