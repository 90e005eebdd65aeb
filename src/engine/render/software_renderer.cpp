#include "engine/render/software_renderer.h"

#include <bit>

#include "engine/assets/texture.h"

namespace yx {
namespace {

// A pixel's four channels are worked on at once, each in 16 bits of one word.
using Wide = uint64_t;
constexpr Wide kLanes = 0x00ff00ff00ff00ff, kHalves = 0x0080008000800080;

Wide Widen(Color32 color) {
  const Wide bits = std::bit_cast<uint32_t>(color);
  return (bits | bits << 24) & kLanes;
}

Color32 Narrow(Wide wide) { return std::bit_cast<Color32>(static_cast<uint32_t>(wide | wide >> 24)); }

/// `share` runs from 0 to 256.
Wide Mix(Wide from, Wide to, int share) { return (from * (256 - share) + to * share + kHalves) >> 8 & kLanes; }

void Blend(Color32& target, Color32 color, Color32 tint) {
  if (color.a == 0) return;
  if (std::bit_cast<uint32_t>(tint) != UINT32_MAX) {
    const auto scale = [](int a, int b) { return static_cast<uint8_t>((a * b + 255) >> 8); };
    color = {scale(color.r, tint.r), scale(color.g, tint.g), scale(color.b, tint.b), scale(color.a, tint.a)};
  }
  target = color.a == 255 ? color : Narrow(Widen(color) + ((Widen(target) * (256 - color.a)) >> 8 & kLanes));
}

/// Two neighbouring texels along one axis, and how much the second counts.
struct Tap {
  int first, second, share;
};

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
  return (double{from.x} - point.x) * (double{to.y} - point.y) - (double{from.y} - point.y) * (double{to.x} - point.x);
}

/// A pixel exactly on an edge belongs to one of its two triangles.
bool IsInside(double side, Vector2 from, Vector2 to) {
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
    if ((column.share | row.share) == 0) return upper[column.first];
    return Narrow(Mix(Mix(Widen(upper[column.first]), Widen(upper[column.second]), column.share),
                      Mix(Widen(lower[column.first]), Widen(lower[column.second]), column.share), row.share));
  }

 private:
  Tap TapAt(float fraction, int count) const {
    const float texel = fraction * static_cast<float>(count) - 0.5f;
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and too frequent for a call of lround.
    const int fixed = texel > 0 ? static_cast<int>(std::min(texel, static_cast<float>(count - 1)) * 256 + 0.5f) : 0;
    const int first = (smooth_ ? fixed : fixed + 128) >> 8;
    return {first, std::min(first + 1, count - 1), smooth_ ? fixed & 255 : 0};
  }

  const Bitmap& bitmap_;
  bool smooth_;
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
  Compare(list, whole, false);
  DrawPart(list, part, part, pixels);
  Finish(list);
  return pixels;
}

void SoftwareRenderer::Clear(const Box& box) {
  for (int y = box.top; y < box.bottom; ++y) {
    std::fill_n(&target_->At(box.left - left_, y - top_), box.right - box.left, backdrop_);
  }
}

bool SoftwareRenderer::IsOpaque(const std::shared_ptr<Texture>& texture) {
  if (const std::optional<bool> known = KnownOpaque(texture)) return *known;
  LearnOpacity(texture, texture->Level(0));
  return *KnownOpaque(texture);
}

void SoftwareRenderer::Fill(const Run& run) {
  static const Bitmap kWhite = Bitmap::Filled(1, 1, {});
  const Sampler sampler(run.texture ? run.texture->Level(run.level) : kWhite, run.texture && run.texture->smooth);
  const size_t corners = run.quads ? 4 : 3;
  for (size_t first = 0; first < run.vertices.size(); first += corners) {
    const std::span<const Vertex> shape = run.vertices.subspan(first, corners);
    if (run.quads && IsUpright(shape)) {
      FillUpright(shape[0], shape[2], sampler, run.clip);
      continue;
    }
    FillTriangle(shape[0], shape[1], shape[2], sampler, run.clip);
    if (run.quads) FillTriangle(shape[0], shape[2], shape[3], sampler, run.clip);
  }
}

void SoftwareRenderer::FillUpright(const Vertex& from, const Vertex& to, const Sampler& sampler, const Box& clip) {
  const Vector2 a = from.position, b = to.position;
  const Box box = Covered({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}, clip);
  if (box.IsEmpty()) return;
  const auto uvAt = [&](int pixel, int axis) {
    return Lerp(from.uv[axis], to.uv[axis], (static_cast<float>(pixel) + 0.5f - a[axis]) / (b[axis] - a[axis]));
  };
  std::vector<Tap> columns(box.right - box.left);
  for (int x = box.left; x < box.right; ++x) columns[x - box.left] = sampler.Column(uvAt(x, 0));
  const Color32 tint = from.color;
  for (int y = box.top; y < box.bottom; ++y) {
    const Tap row = sampler.Row(uvAt(y, 1));
    Color32* pixel = &target_->At(box.left - left_, y - top_);
    for (const Tap& column : columns) Blend(*pixel++, sampler.Read(column, row), tint);
  }
}

void SoftwareRenderer::FillTriangle(Vertex a, Vertex b, Vertex c, const Sampler& sampler, const Box& clip) {
  if (Side(a.position, b.position, c.position) < 0) std::swap(b, c);
  const Vector2 p = a.position, q = b.position, r = c.position;
  const double area = Side(p, q, r);
  if (!std::isnormal(area)) return;
  const Box box = Covered({std::min({p.x, q.x, r.x}), std::min({p.y, q.y, r.y})},
                          {std::max({p.x, q.x, r.x}), std::max({p.y, q.y, r.y})}, clip);
  for (int y = box.top; y < box.bottom; ++y) {
    for (int x = box.left; x < box.right; ++x) {
      const Vector2 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      const double ofA = Side(q, r, centre), ofB = Side(r, p, centre), ofC = Side(p, q, centre);
      if (!IsInside(ofA, q, r) || !IsInside(ofB, r, p) || !IsInside(ofC, p, q)) continue;
      const auto towardB = static_cast<float>(ofB / area), towardC = static_cast<float>(ofC / area);
      const Vector2 uv = a.uv + (b.uv - a.uv) * towardB + (c.uv - a.uv) * towardC;
      const auto channel = [&](uint8_t Color32::* of) {
        const float value = a.color.*of + (b.color.*of - a.color.*of) * towardB + (c.color.*of - a.color.*of) * towardC;
        return static_cast<uint8_t>(std::clamp(value + 0.5f, 0.f, 255.f));
      };
      Blend(target_->At(x - left_, y - top_), sampler.Read(sampler.Column(uv.x), sampler.Row(uv.y)),
            {channel(&Color32::r), channel(&Color32::g), channel(&Color32::b), channel(&Color32::a)});
    }
  }
}

}  // namespace yx
