#include "engine/render/silhouette.h"

#include <gmock/gmock.h>

namespace yx {
namespace {

/// A head over shoulders that fill the picture's width, in a clear square, as the portraits are drawn.
Bitmap Face(int side) {
  Bitmap face = Bitmap::Filled(side, side, {0, 0, 0, 0});
  const float size = static_cast<float>(side), radius = size * 0.3f;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const float dx = static_cast<float>(x) + 0.5f - size / 2, dy = static_cast<float>(y) + 0.5f - size * 0.4f;
      if (dx * dx + dy * dy <= radius * radius || static_cast<float>(y) >= size * 0.7f) {
        face.At(x, y) = {200, 170, 120, 255};
      }
    }
  }
  return face;
}

/// An upright quad at that place and size, showing the whole picture, or it mirrored.
std::vector<Vertex> Quad(Vector2 at, float side, bool mirrored) {
  const float left = mirrored ? 1.f : 0.f, right = 1 - left;
  return {{at, {left, 0}, {255, 255, 255, 255}},
          {at + Vector2{side, 0}, {right, 0}, {255, 255, 255, 255}},
          {at + Vector2{side, side}, {right, 1}, {255, 255, 255, 255}},
          {at + Vector2{0, side}, {left, 1}, {255, 255, 255, 255}}};
}

TEST(SilhouetteTest, BandsStayWithinTheirShapeAndItsPictureWhereverTheShapeLies) {
  // The graphics card refuses a band whose picture lies beyond its edge, by however little, and fills nothing of the
  // shape: every size and place that a window's scale gives a portrait is tried.
  struct Case {
    const char* name;
    int picture, level;
    bool mirrored;
  };
  for (const auto& [name, picture, level, mirrored] : {
           Case{"a portrait as large as its picture", 124, 0, false},
           Case{"a portrait from its halved picture", 256, 1, false},
           Case{"a mirrored portrait", 124, 0, true},
       }) {
    const Silhouette silhouette(Face(picture), picture);
    int trimmed = 0, outside = 0;
    for (int step = 0; step < 400; ++step) {
      const float side = 64.f + static_cast<float>(step) * 0.37f;
      const Vector2 at{17.f + static_cast<float>(step % 13) * 0.071f, 149.f + static_cast<float>(step % 7) * 0.113f};
      const std::vector<Vertex> quad = Quad(at, side, mirrored);
      std::vector<Vertex> bands;
      if (!silhouette.Trim(quad, level, bands)) continue;
      ++trimmed;
      for (const Vertex& corner : bands) {
        // The card takes a picture's bounds exactly, and a place within a rounding.
        constexpr float kRounding = 1e-3f;
        const bool within = corner.uv.x >= 0 && corner.uv.x <= 1 && corner.uv.y >= 0 && corner.uv.y <= 1 &&
                            corner.position.x > at.x - kRounding && corner.position.x < at.x + side + kRounding &&
                            corner.position.y > at.y - kRounding && corner.position.y < at.y + side + kRounding;
        outside += within ? 0 : 1;
      }
    }
    EXPECT_GT(trimmed, 300) << name << ": a disc leaves its corners out";
    EXPECT_EQ(outside, 0) << name << ": corners of bands beyond their shape";
  }
}

}  // namespace
}  // namespace yx
