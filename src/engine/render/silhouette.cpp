#include "engine/render/silhouette.h"

#include <algorithm>

namespace yx {
namespace {

/// A shape is filled as at most this many bands of rows, each at least that many rows high.
constexpr int kMostBands = 16, kLeastBandRows = 4;
/// Bands that would fill more than this share of the shape are not worth their corners.
constexpr float kMostShare = 0.9f;

/// Where a share of the way along each side of the quad lies, its corners exact at the shares 0 and 1.
Vector2 Between(std::span<const Vertex> quad, float across, float down) {
  const auto along = [across](Vector2 from, Vector2 to) { return from * (1 - across) + to * across; };
  return along(quad[0].position, quad[1].position) * (1 - down) + along(quad[3].position, quad[2].position) * down;
}

}  // namespace

Silhouette::Silhouette(const Bitmap& pixels, int fullWidth)
    : width_(pixels.width),
      height_(pixels.height),
      shrunk_(pixels.width > 0 ? static_cast<float>(fullWidth) / static_cast<float>(pixels.width) : 1) {
  rows_.resize(static_cast<size_t>(std::max(height_, 0)));
  for (int y = 0; y < height_; ++y) {
    const Color32* row = &pixels.At(0, y);
    int first = 0, end = width_;
    while (first < width_ && row[first].a == 0) ++first;
    while (end > first && row[end - 1].a == 0) --end;
    rows_[y] = {static_cast<int16_t>(first), static_cast<int16_t>(end)};
  }
}

const std::vector<Silhouette::Reach>& Silhouette::ReachOf(int margin) const {
  for (const auto& [known, reach] : reaches_) {
    if (known == margin) return reach;
  }
  std::vector<Reach> reach(rows_.size());
  for (int y = 0; y < height_; ++y) {
    Reach& row = reach[y];
    for (int near = std::max(y - margin, 0); near <= std::min(y + margin, height_ - 1); ++near) {
      const Span& span = rows_[near];
      if (span.end <= span.first) continue;
      const float first = static_cast<float>(span.first - margin), end = static_cast<float>(span.end + margin);
      row = row.IsEmpty() ? Reach{first, end} : Reach{std::min(row.first, first), std::max(row.end, end)};
    }
  }
  return reaches_.emplace_back(margin, std::move(reach)).second;
}

bool Silhouette::Trim(std::span<const Vertex> quad, int level, std::vector<Vertex>& out) const {
  if (quad.size() != 4 || width_ <= 0 || height_ <= 0 || width_ > INT16_MAX) return false;
  const auto same = [](const Vertex& a, const Vertex& b) { return a.color == b.color; };
  const Vector2 skew = quad[0].position + quad[2].position - quad[1].position - quad[3].position;
  if (!same(quad[0], quad[1]) || !same(quad[0], quad[2]) || !same(quad[0], quad[3]) ||
      std::abs(skew.x) + std::abs(skew.y) > 1e-3f || quad[0].uv.y != quad[1].uv.y || quad[1].uv.x != quad[2].uv.x ||
      quad[2].uv.y != quad[3].uv.y || quad[3].uv.x != quad[0].uv.x || quad[0].uv.x == quad[1].uv.x ||
      quad[0].uv.y == quad[3].uv.y) {
    return false;
  }
  const auto w = static_cast<float>(width_), h = static_cast<float>(height_);
  // The texels that the quad shows, and which way it shows them.
  const float u0 = quad[0].uv.x * w, u1 = quad[1].uv.x * w, v0 = quad[0].uv.y * h, v1 = quad[3].uv.y * h;
  const float left = std::min(u0, u1), right = std::max(u0, u1), top = std::min(v0, v1), bottom = std::max(v0, v1);
  // A texel of the halved picture holds the clear texels beside one that is not, and smoothing reaches a texel of it
  // further; a texel more is kept for rounding.
  const int margin = static_cast<int>(std::ceil(static_cast<float>(2 << level) / shrunk_)) + 1;
  const std::vector<Reach>& reach = ReachOf(margin);
  const int firstRow = std::clamp(static_cast<int>(std::floor(top)), 0, height_);
  const int endRow = std::clamp(static_cast<int>(std::ceil(bottom)), firstRow, height_);
  // What each row needs of the columns that the quad shows.
  const auto needs = [&](int y, Reach& row) {
    if (y < firstRow || y >= endRow || reach[y].IsEmpty()) return false;
    row = {std::max(reach[y].first, left), std::min(reach[y].end, right)};
    return !row.IsEmpty();
  };

  // Rows above and below all that shows are left out too.
  Reach row;
  int first = firstRow, end = endRow;
  while (first < end && !needs(first, row)) ++first;
  while (end > first && !needs(end - 1, row)) --end;
  if (first == end) return true;
  const float from = std::max(top, static_cast<float>(first)), to = std::min(bottom, static_cast<float>(end));

  // Bands whose sides run straight from edge to edge, each edge first as wide as the rows beside it need, then
  // widened until every row between two edges has what it needs.
  const int bands = std::clamp(static_cast<int>((to - from) / kLeastBandRows), 1, kMostBands);
  std::vector<float> edges(static_cast<size_t>(bands) + 1);
  for (int i = 0; i <= bands; ++i) edges[i] = i == bands ? to : from + (to - from) * static_cast<float>(i) / bands;
  std::vector<Reach> sides(edges.size(), Reach{right, left});
  for (size_t i = 0; i < edges.size(); ++i) {
    const int below = static_cast<int>(std::floor(edges[i]));
    for (const int y : {below - 1, below}) {
      if (needs(y, row)) sides[i] = {std::min(sides[i].first, row.first), std::max(sides[i].end, row.end)};
    }
  }
  std::vector<bool> filled(bands, false);
  for (int band = 0; band < bands; ++band) {
    const float upper = edges[band], lower = edges[band + 1], height = lower - upper;
    // Each row that the band holds, by where its top and bottom lie between the band's edges.
    std::vector<std::pair<float, Reach>> wanted;
    for (int y = static_cast<int>(std::floor(upper)); static_cast<float>(y) < lower; ++y) {
      if (!needs(y, row)) continue;
      for (const float at : {std::max(static_cast<float>(y), upper), std::min(static_cast<float>(y + 1), lower)}) {
        wanted.emplace_back((at - upper) / height, row);
      }
    }
    if (wanted.empty()) continue;
    filled[band] = true;
    Reach &a = sides[band], &b = sides[band + 1];
    // One side at a time: `x` of a row, the bound that its side must not pass, and which way passing goes.
    const auto widen = [&](float Reach::* side, float bound, float outward) {
      const auto at = [&](float t) { return a.*side * (1 - t) + b.*side * t; };
      float over = 0;
      for (const auto& [t, need] : wanted) over = std::max(over, (at(t) - need.*side) * outward);
      if (over <= 0) return;
      a.*side -= over * outward;
      b.*side -= over * outward;
      // A side that the quad's own edge stops is held there, and the other end turned out far enough.
      const bool aPast = (a.*side - bound) * outward < 0, bPast = (b.*side - bound) * outward < 0;
      if (aPast) a.*side = bound;
      if (bPast) b.*side = bound;
      if (aPast == bPast) return;
      for (const auto& [t, need] : wanted) {
        if (aPast && t > 0)
          b.*side = outward * std::min(outward * b.*side, outward * (need.*side - bound * (1 - t)) / t);
        if (bPast && t < 1)
          a.*side = outward * std::min(outward * a.*side, outward * (need.*side - bound * t) / (1 - t));
      }
    };
    widen(&Reach::first, left, 1);
    widen(&Reach::end, right, -1);
  }
  // An edge whose sides crossed, where no row beside it needs anything, is turned the right way round. A side turned
  // out to meet a row's need may pass the quad's edge by a rounding: it is held within, for beyond its picture's edge
  // the graphics card would take the band's picture as out of bounds, and fill none of the shape.
  for (Reach& side : sides) {
    if (side.first > side.end) std::swap(side.first, side.end);
    side = {std::clamp(side.first, left, right), std::clamp(side.end, left, right)};
  }

  float kept = 0;
  for (int band = 0; band < bands; ++band) {
    if (!filled[band]) continue;
    const float wide = sides[band].end - sides[band].first + sides[band + 1].end - sides[band + 1].first;
    kept += wide / 2 * (edges[band + 1] - edges[band]);
  }
  if (kept > kMostShare * (right - left) * (bottom - top)) return false;

  // A texel's place as a share of the way along the quad's sides, exact at its corners.
  const auto share = [](float texel, float start, float finish) {
    return texel == start ? 0.f : texel == finish ? 1.f : (texel - start) / (finish - start);
  };
  const auto corner = [&](float x, float y) {
    return Vertex{Between(quad, share(x, u0, u1), share(y, v0, v1)), {x / w, y / h}, quad[0].color};
  };
  const bool flippedX = u1 < u0, flippedY = v1 < v0;
  for (int band = 0; band < bands; ++band) {
    if (!filled[band]) continue;
    // Corners in the quad's own order: along its first side, then back along the opposite one.
    const auto at = [&](const Reach& side, bool end, float y) {
      return corner(end != flippedX ? side.end : side.first, y);
    };
    const int near = flippedY ? band + 1 : band, far = flippedY ? band : band + 1;
    out.push_back(at(sides[near], false, edges[near]));
    out.push_back(at(sides[near], true, edges[near]));
    out.push_back(at(sides[far], true, edges[far]));
    out.push_back(at(sides[far], false, edges[far]));
  }
  return true;
}

}  // namespace yx
