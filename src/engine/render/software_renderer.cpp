/*
 * Blends the shapes of a draw list into a bitmap in memory, pixel by pixel. The public calls go
 * through the base Renderer, and the overrides Clear and Fill do the writing. Fill cuts each quad
 * into two triangles, or goes by rows and columns when the quad is upright; both ways read the
 * picture through a Sampler and end in Blend. Boxes and positions are those of the whole picture,
 * so each write subtracts `left_` and `top_` to find its place in `target_`, which DrawPart swaps
 * for another bitmap while it draws.
 */
#include "engine/render/software_renderer.h"

#include <bit>

#include "engine/assets/texture.h"

namespace yx {
namespace {

// A pixel's four channels are worked on at once, each in 16 bits of one word.
using Wide = uint64_t;
// `kLanes` keeps the low byte of each 16-bit lane. `kHalves` adds a half before the shift by 8, so
// that Mix rounds; the largest lane, 255 * 256 + 128 = 65408, still does not carry into the next.
constexpr Wide kLanes = 0x00ff00ff00ff00ff, kHalves = 0x0080008000800080;

// Bytes 0 and 2 stay where they are, and 1 and 3 go to the upper half: 0x44332211 becomes
// 0x0044002200330011.
Wide Widen(Color32 color) {
  const Wide bits = std::bit_cast<uint32_t>(color);
  return (bits | bits << 24) & kLanes;
}

// Undoes Widen. Each lane must be at most 255, or its excess would spill into another channel.
Color32 Narrow(Wide wide) { return std::bit_cast<Color32>(static_cast<uint32_t>(wide | wide >> 24)); }

/// `share` runs from 0 to 256.
Wide Mix(Wide from, Wide to, int share) { return (from * (256 - share) + to * share + kHalves) >> 8 & kLanes; }

// Colours are premultiplied: the source is added as it is, and only the target is scaled down by
// the alpha. No channel may exceed its alpha, or the sum could overflow its lane.
void Blend(Color32& target, Color32 color, Color32 tint) {
  if (color.a == 0) return;
  if (std::bit_cast<uint32_t>(tint) != UINT32_MAX) {
    const auto scale = [](int a, int b) { return static_cast<uint8_t>((a * b + 255) >> 8); };
    // Adding 255 makes a factor of 255 change nothing: (200 * 255 + 255) >> 8 is 200. All four
    // channels are scaled, which keeps the colour premultiplied.
    color = {scale(color.r, tint.r), scale(color.g, tint.g), scale(color.b, tint.b), scale(color.a, tint.a)};
  }
  // Weighing by 256 less the alpha keeps white exact: at alpha 128, a target of 255 gives 127, and
  // 127 + 128 is 255 again.
  target = color.a == 255 ? color : Narrow(Widen(color) + ((Widen(target) * (256 - color.a)) >> 8 & kLanes));
}

/// Two neighbouring texels along one axis, and how much the second counts.
struct Tap {
  int first, second, share;
};

// When this holds, x alone decides u and y alone decides v, and corners 0 and 2 describe the whole
// quad, which is all that FillUpright is given. Mirrored quads pass; those given a quarter turn do
// not.
bool IsUpright(std::span<const Vertex> q) {
  const auto aligned = [&q](Vector2 Vertex::* p) {
    return (q[0].*p).y == (q[1].*p).y && (q[1].*p).x == (q[2].*p).x && (q[2].*p).y == (q[3].*p).y &&
           (q[3].*p).x == (q[0].*p).x;
  };
  return aligned(&Vertex::position) && aligned(&Vertex::uv) &&
         std::ranges::all_of(q, [&q](const Vertex& vertex) { return vertex.color == q[0].color; });
}

/// Twice the signed area. Doubles hold it exactly enough for two triangles to agree on the edge that they share.
double Side(Vector2 from, Vector2 to, Vector2 point) {
  // Positive when the three points run clockwise on a screen whose y grows downwards: (0,0),
  // (4,0), (0,4) give 16.
  return (double{from.x} - point.x) * (double{to.y} - point.y) - (double{from.y} - point.y) * (double{to.x} - point.x);
}

/// A pixel exactly on an edge belongs to one of its two triangles.
bool IsInside(double side, Vector2 from, Vector2 to) {
  // Two triangles that run the same way round pass along their common edge in opposite directions,
  // so this test on the direction holds for just one of them. Otherwise a pixel there would be
  // blended twice or not at all.
  return side > 0 || (side == 0 && (to.y < from.y || (to.y == from.y && to.x > from.x)));
}

}  // namespace

/// Reads a picture between its texels.
class SoftwareRenderer::Sampler {
 public:
  Sampler(const Bitmap& bitmap, bool smooth) : bitmap_(bitmap), smooth_(smooth) {}

  Tap Column(float u) const { return TapAt(u, bitmap_.width); }
  Tap Row(float v) const { return TapAt(v, bitmap_.height); }

  Color32 Read(const Tap& column, const Tap& row) const {
    const Color32 *upper = &bitmap_.At(0, row.first), *lower = &bitmap_.At(0, row.second);
    // No share on either axis means that one texel is the answer, as it is for each read without
    // smoothing.
    if ((column.share | row.share) == 0) return upper[column.first];
    return Narrow(Mix(Mix(Widen(upper[column.first]), Widen(upper[column.second]), column.share),
                      Mix(Widen(lower[column.first]), Widen(lower[column.second]), column.share), row.share));
  }

 private:
  // Texel centres lie at halves, hence the 0.5 taken off. With 4 texels, a fraction of 0.5 gives
  // 1.5, or 384 in 256ths: smoothed, texels 1 and 2 with a share of 128; unsmoothed, texel 2.
  // Fractions outside 0 to 1 are held at the edge texels.
  Tap TapAt(float fraction, int count) const {
    const float texel = fraction * static_cast<float>(count) - 0.5f;
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and too frequent for a call of lround.
    const int fixed = texel > 0 ? static_cast<int>(std::min(texel, static_cast<float>(count - 1)) * 256 + 0.5f) : 0;
    const int first = (smooth_ ? fixed : fixed + 128) >> 8;
    return {first, std::min(first + 1, count - 1), smooth_ ? fixed & 255 : 0};
  }

  // Only referred to, so the bitmap must outlive the sampler.
  const Bitmap& bitmap_;
  bool smooth_;
};

/// A triangle made ready to fill, its corners turned to run one way round.
class SoftwareRenderer::Triangle {
 public:
  Triangle(Vertex a, Vertex b, Vertex c) : a_(a), b_(b), c_(c) {
    // Mirrored shapes arrive the other way round. Swapping two corners makes the area positive, as
    // IsInside expects.
    if (Side(a_.position, b_.position, c_.position) < 0) std::swap(b_, c_);
    area_ = Side(a_.position, b_.position, c_.position);
  }

  /// Calls `visit(x, y, centre)` for each pixel within the clip whose centre the triangle may hold.
  template <typename Visit>
  void ForEachPixel(const Box& clip, const Visit& visit) const {
    // Turns away triangles whose area is zero, vanishingly small, infinite or not a number.
    if (!std::isnormal(area_)) return;
    const Vector2 p = a_.position, q = b_.position, r = c_.position;
    const Box box = Covered({std::min({p.x, q.x, r.x}), std::min({p.y, q.y, r.y})},
                            {std::max({p.x, q.x, r.x}), std::max({p.y, q.y, r.y})}, clip);
    for (int y = box.top; y < box.bottom; ++y) {
      for (int x = box.left; x < box.right; ++x)
        visit(x, y, Vector2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
    }
  }

  /// Blends what the triangle shows at a pixel's centre into it, if it holds that centre.
  bool ShadeAt(Vector2 centre, const Sampler& sampler, Color32& pixel) const {
    if (!std::isnormal(area_)) return false;
    const Vector2 p = a_.position, q = b_.position, r = c_.position;
    // Each value is twice the area of the triangle between the centre and the side opposite that
    // corner. Divided by `area_` it is the corner's weight, and the three weights add up to 1.
    const double ofA = Side(q, r, centre), ofB = Side(r, p, centre), ofC = Side(p, q, centre);
    if (!IsInside(ofA, q, r) || !IsInside(ofB, r, p) || !IsInside(ofC, p, q)) return false;
    const auto towardB = static_cast<float>(ofB / area_), towardC = static_cast<float>(ofC / area_);
    const Vector2 uv = a_.uv + (b_.uv - a_.uv) * towardB + (c_.uv - a_.uv) * towardC;
    const auto channel = [&](uint8_t Color32::* of) {
      const float value =
          a_.color.*of + (b_.color.*of - a_.color.*of) * towardB + (c_.color.*of - a_.color.*of) * towardC;
      // Rounding in the weights can carry a value slightly past the range of a byte, hence the
      // clamp.
      return static_cast<uint8_t>(std::clamp(value + 0.5f, 0.f, 255.f));
    };
    Blend(pixel, sampler.Read(sampler.Column(uv.x), sampler.Row(uv.y)),
          {channel(&Color32::r), channel(&Color32::g), channel(&Color32::b), channel(&Color32::a)});
    // True even when the texel was clear: the answer tells whether the centre lies in this
    // triangle, and Fill tries the quad's other one only when it does not.
    return true;
  }

  /// Whether it holds a pixel's centre. A pixel on the edge between two triangles belongs to one of them.
  bool Holds(Vector2 centre) const {
    const Vector2 p = a_.position, q = b_.position, r = c_.position;
    return IsInside(Side(q, r, centre), q, r) && IsInside(Side(r, p, centre), r, p) &&
           IsInside(Side(p, q, centre), p, q);
  }
  /// Whether a row of pixels whose centres lie at that height may meet it.
  bool Spans(float y) const {
    // Both ends count, since Holds decides about centres that lie exactly on an edge.
    return std::isnormal(area_) && y >= std::min({a_.position.y, b_.position.y, c_.position.y}) &&
           y <= std::max({a_.position.y, b_.position.y, c_.position.y});
  }

 private:
  Vertex a_, b_, c_;
  double area_;
};

const Bitmap& SoftwareRenderer::Render(const DrawList& list, int width, int height) {
  own_.width = width;
  own_.height = height;
  own_.pixels.resize(static_cast<size_t>(width) * height);
  Walk(list, {0, 0, width, height}, false);
  ownKept_ = true;
  return own_;
}

const Bitmap& SoftwareRenderer::Update(const DrawList& list, int width, int height, Box* changed) {
  // Must be worked out before the new size is stored. After a change of width the old pixels would
  // lie in rows of the wrong length, so nothing of them may be kept.
  const bool kept = ownKept_ && own_.width == width && own_.height == height;
  own_.width = width;
  own_.height = height;
  own_.pixels.resize(static_cast<size_t>(width) * height);
  const Box drawn = Walk(list, {0, 0, width, height}, kept);
  if (changed) *changed = drawn;
  ownKept_ = true;
  return own_;
}

void SoftwareRenderer::DrawPart(const DrawList& list, const Box& region, const Box& part, Bitmap& pixels) {
  // The lists compared around this call are not the one that `own_` shows, so the next Update has
  // to draw everything.
  ownKept_ = false;
  target_ = &pixels;
  left_ = part.left;
  top_ = part.top;
  backdrop_ = {};
  Draw(list, region.Within(part));
  target_ = &own_;
  left_ = top_ = 0;
  backdrop_ = kBackdrop;
}

Bitmap SoftwareRenderer::RenderPart(const DrawList& list, const Box& whole, const Box& part) {
  Bitmap pixels{part.right - part.left, part.bottom - part.top, std::vector<Color32>(static_cast<size_t>(part.Area()))};
  // The boxes returned are not needed, as the whole part is drawn; the call is there to begin the
  // frame that Finish ends.
  Compare(list, whole, false);
  DrawPart(list, part, part, pixels);
  Finish(list);
  return pixels;
}

void SoftwareRenderer::Clear(const Box& box) {
  for (int y = box.top; y < box.bottom; ++y) {
    // Overwrites rather than blends, row by row because the box may be narrower than the target.
    std::fill_n(&target_->At(box.left - left_, y - top_), box.right - box.left, backdrop_);
  }
}

bool SoftwareRenderer::IsOpaque(const std::shared_ptr<Texture>& texture) {
  if (const std::optional<bool> known = KnownOpaque(texture)) return *known;
  LearnOpacity(texture, texture->Level(0));
  return *KnownOpaque(texture);
}

// The level is ignored: opacity is learnt from the full-size picture, as in IsOpaque.
void SoftwareRenderer::Learn(const std::shared_ptr<Texture>& texture, int) { LearnOpacity(texture, texture->Level(0)); }

void SoftwareRenderer::Fill(const Run& run) {
  static const Bitmap kWhite = Bitmap::Filled(1, 1, {});
  const Sampler sampler(run.texture ? run.texture->Level(run.level) : kWhite, run.texture && run.texture->smooth);
  const size_t corners = run.quads ? 4 : 3;
  for (size_t first = 0, shape = 0; first < run.vertices.size(); first += corners, ++shape) {
    const std::span<const Vertex> corner = run.vertices.subspan(first, corners);
    const bool upright = run.quads && IsUpright(corner);
    // The quad is cut along the diagonal from corner 0 to corner 2. For a run of triangles `other`
    // repeats a corner, so it has no area and holds no pixel.
    const Triangle one(corner[0], corner[1], corner[2]), other(corner[0], corner[2], run.quads ? corner[3] : corner[2]);
    if (!run.bands.empty()) {
      // `bandEnds` holds running ends within `bands`: with ends 8 and 12, the first shape owns
      // vertices 0 to 7, two bands, and the second 8 to 11.
      const size_t from = shape == 0 ? 0 : run.bandEnds[shape - 1], end = run.bandEnds[shape];
      const std::span<const Vertex> own = run.bands.subspan(from, end - from);
      // Bands equal to the shape's own corners mean that it was not trimmed, so it is filled below
      // without testing each pixel against bands.
      if (!std::ranges::equal(own, corner)) {
        // Only the pixels within the bands are filled, each as the whole shape would fill it: those outside it
        // would take clear texels alone.
        std::vector<Triangle> bands;
        for (size_t band = 0; band + 4 <= own.size(); band += 4) {
          const std::span<const Vertex> q = own.subspan(band, 4);
          bands.emplace_back(q[0], q[1], q[2]);
          bands.emplace_back(q[0], q[2], q[3]);
        }
        if (upright) {
          FillUpright(corner[0], corner[2], sampler, run.clip, bands);
          continue;
        }
        for (const Triangle& within : bands) {
          within.ForEachPixel(run.clip, [&](int x, int y, Vector2 centre) {
            if (!within.Holds(centre)) return;
            Color32& pixel = target_->At(x - left_, y - top_);
            // The band only chooses the pixel; colour and texture place come from the shape's own
            // triangles.
            if (!one.ShadeAt(centre, sampler, pixel) && run.quads) other.ShadeAt(centre, sampler, pixel);
          });
        }
        continue;
      }
    }
    if (upright) {
      FillUpright(corner[0], corner[2], sampler, run.clip);
      continue;
    }
    one.ForEachPixel(run.clip, [&](int x, int y, Vector2 centre) {
      one.ShadeAt(centre, sampler, target_->At(x - left_, y - top_));
    });
    if (run.quads) {
      other.ForEachPixel(run.clip, [&](int x, int y, Vector2 centre) {
        other.ShadeAt(centre, sampler, target_->At(x - left_, y - top_));
      });
    }
  }
}

void SoftwareRenderer::FillUpright(const Vertex& from, const Vertex& to, const Sampler& sampler, const Box& clip,
                                   std::span<const Triangle> within) {
  const Vector2 a = from.position, b = to.position;
  const Box box = Covered({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}, clip);
  if (box.IsEmpty()) return;
  const auto uvAt = [&](int pixel, int axis) {
    // Measured at the pixel's centre. From 10 to 14, pixel 11 lies at 1.5 / 4 = 0.375; mirrored,
    // from 14 to 10, at -2.5 / -4 = 0.625.
    return Lerp(from.uv[axis], to.uv[axis], (static_cast<float>(pixel) + 0.5f - a[axis]) / (b[axis] - a[axis]));
  };
  // The horizontal taps are the same for every row, so they are worked out once.
  std::vector<Tap> columns(box.right - box.left);
  for (int x = box.left; x < box.right; ++x) columns[x - box.left] = sampler.Column(uvAt(x, 0));
  const Color32 tint = from.color;
  std::vector<const Triangle*> inRow;
  for (int y = box.top; y < box.bottom; ++y) {
    const Tap row = sampler.Row(uvAt(y, 1));
    Color32* pixel = &target_->At(box.left - left_, y - top_);
    if (within.empty()) {
      for (const Tap& column : columns) Blend(*pixel++, sampler.Read(column, row), tint);
      continue;
    }
    const float centreY = static_cast<float>(y) + 0.5f;
    inRow.clear();
    // Narrowing the triangles to those that meet this row spares testing all of them at each
    // pixel.
    for (const Triangle& triangle : within) {
      if (triangle.Spans(centreY)) inRow.push_back(&triangle);
    }
    for (int x = box.left; x < box.right; ++x, ++pixel) {
      const Vector2 centre{static_cast<float>(x) + 0.5f, centreY};
      // Asking whether any triangle holds the centre blends the pixel at most once, however many
      // do.
      if (std::ranges::any_of(inRow, [&](const Triangle* triangle) { return triangle->Holds(centre); })) {
        Blend(*pixel, sampler.Read(columns[x - box.left], row), tint);
      }
    }
  }
}

}  // namespace yx
