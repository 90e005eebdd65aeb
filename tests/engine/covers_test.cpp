#include "engine/render/covers.h"

#include <gmock/gmock.h>

#include "support/pixel_box_print.h"

namespace yx {
namespace {

constexpr PixelBox kRegion{0, 0, 32, 32};

TEST(CoversTest, CoversThatMeetAlongAWholeEdgeHideWhatStraddlesTheirSeam) {
  // Across the seam of two covers that meet, or of what only looks like it.
  constexpr PixelBox kAcross{10, 4, 22, 12}, kDown{4, 10, 12, 22};
  struct Case {
    const char* name;
    PixelBox first, second;
    bool across, down;
  };
  for (const auto& [name, first, second, across, down] : {
           Case{"side by side", {0, 0, 16, 16}, {16, 0, 32, 16}, true, false},
           Case{"one above the other", {0, 0, 16, 16}, {0, 16, 16, 32}, false, true},
           Case{"side by side, one shorter", {0, 0, 16, 16}, {16, 0, 32, 15}, false, false},
           Case{"corner to corner", {0, 0, 16, 16}, {16, 16, 32, 32}, false, false},
           Case{"a pixel apart", {0, 0, 16, 16}, {17, 0, 32, 16}, false, false},
       }) {
    for (const bool reversed : {false, true}) {
      Covers covers(kRegion);
      covers.Add(reversed ? second : first);
      covers.Add(reversed ? first : second);
      EXPECT_EQ(covers.Hide(kAcross), across) << name;
      EXPECT_EQ(covers.Hide(kDown), down) << name;
    }
  }
}

TEST(CoversTest, ACoverKeepsAPixelsRoomAtEdgesInsideTheRegionOnly) {
  Covers inside(kRegion);
  inside.Add({4, 4, 20, 20});
  EXPECT_TRUE(inside.Hide({5, 5, 19, 19}));
  EXPECT_FALSE(inside.Hide({4, 5, 19, 19}));
  EXPECT_FALSE(inside.Hide({5, 5, 19, 20}));
  EXPECT_FALSE(inside.Hide(kRegion));
  Covers atEdges(kRegion);
  atEdges.Add({0, 0, 20, 32});
  EXPECT_TRUE(atEdges.Hide({0, 0, 19, 32}));
  EXPECT_FALSE(atEdges.Hide({0, 0, 20, 32}));
  // Nothing is left of a cover a pixel wide inside the region.
  Covers thin(kRegion);
  thin.Add({8, 8, 9, 24});
  thin.Add({8, 0, 24, 2});
  EXPECT_FALSE(thin.Hide({8, 8, 9, 9}));
  EXPECT_TRUE(thin.Hide({9, 0, 23, 1}));
  EXPECT_TRUE(Covers(kRegion).Large().IsEmpty());
}

TEST(CoversTest, TheLargestCoverOfAQuarterOrMoreLeavesStripsThatTileTheRegion) {
  constexpr PixelBox kWide{0, 0, 100, 100};
  Covers covers(kWide);
  covers.Add({0, 0, 40, 40});     // Less than a quarter.
  covers.Add({10, 50, 70, 100});  // 58 by 49 pixels, shrunk inside the region.
  covers.Add({50, 0, 100, 60});   // 49 by 59.
  const PixelBox large = covers.Large();
  EXPECT_EQ(large, (PixelBox{51, 0, 100, 59}));
  int64_t area = large.Area();
  for (const PixelBox& strip : StripsAround(kWide, large)) {
    EXPECT_TRUE(strip.Within(large).IsEmpty());
    area += strip.Area();
  }
  EXPECT_EQ(area, kWide.Area());
  // One that hides all of the region is drawn alone, with no strips.
  covers.Add(kWide);
  EXPECT_EQ(covers.Large(), large);
  EXPECT_TRUE(covers.Hide(kWide));
}

TEST(CoversTest, OnlyUncoveredOpaqueShapesHideThoseBehindThem) {
  // Back to front: a small square, a panel, a bar, and an opaque ground over most of it.
  Outline outline;
  outline.viewport = {0, 0, 64, 64};
  for (const PixelBox& box :
       std::initializer_list<PixelBox>{{2, 2, 10, 10}, {0, 0, 32, 32}, {0, 40, 64, 44}, {0, 0, 64, 36}}) {
    outline.shapes.push_back({.box = box});
  }
  std::vector<PixelBox> asked;
  Cover(outline, [&asked](const Shape& shape) {
    asked.push_back(shape.box);
    return shape.box.top != 40;
  });
  // The square and the panel lie behind the ground, which the bar does not touch.
  EXPECT_THAT(asked, testing::ElementsAreArray<PixelBox>({{0, 0, 64, 36}, {0, 40, 64, 44}}));
  const auto flags = [&outline](bool Shape::* flag) {
    std::vector<bool> set;
    for (const Shape& shape : outline.shapes) set.push_back(shape.*flag);
    return set;
  };
  EXPECT_THAT(flags(&Shape::covered), testing::ElementsAre(true, true, false, false));
  EXPECT_THAT(flags(&Shape::opaque), testing::ElementsAre(false, false, false, true));
  // In a region that the ground covers whole, all behind it and the backdrop are hidden.
  Hidden hidden = Hide(outline.shapes, {0, 0, 64, 20});
  EXPECT_TRUE(hidden.backdrop);
  EXPECT_TRUE(hidden.large.IsEmpty());
  EXPECT_THAT(flags(&Shape::hidden), testing::ElementsAre(true, true, true, false));
  // In one that it covers in part, the bar below it shows, and what the square leaves of the region is drawn apart.
  hidden = Hide(outline.shapes, {0, 20, 64, 64});
  EXPECT_FALSE(hidden.backdrop);
  EXPECT_EQ(hidden.large, (PixelBox{0, 20, 64, 35}));
  EXPECT_THAT(flags(&Shape::hidden), testing::ElementsAre(true, true, false, false));
}

TEST(CoversTest, OnlyAnUprightQuadWithSolidCornersMayHide) {
  const auto quad = [](Vector2 a, Vector2 b, Vector2 c, Vector2 d, uint8_t alpha = 255) {
    const Color32 color{255, 255, 255, alpha};
    return Quad{{{a, {}, color}, {b, {}, color}, {c, {}, color}, {d, {}, color}}};
  };
  EXPECT_TRUE(MayHide(quad({0, 0}, {8, 0}, {8, 4}, {0, 4})));
  EXPECT_TRUE(MayHide(quad({0, 0}, {0, 4}, {8, 4}, {8, 0})));
  EXPECT_FALSE(MayHide(quad({0, 0}, {8, 0}, {8, 4}, {0, 4}, 254)));
  EXPECT_FALSE(MayHide(quad({0, 0}, {8, 1}, {7, 5}, {-1, 4})));
  Quad onePale = quad({0, 0}, {8, 0}, {8, 4}, {0, 4});
  onePale[2].color.a = 128;
  EXPECT_FALSE(MayHide(onePale));
}

}  // namespace
}  // namespace yx
