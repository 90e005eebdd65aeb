#include "engine/render/known_opacity.h"

#include <gmock/gmock.h>

#include "engine/assets/texture.h"

namespace yx {
namespace {

/// The corners of a shape that shows those texels of a picture of that size.
std::vector<Vertex> Showing(Rect texels, int size) {
  const float side = static_cast<float>(size);
  const Vector2 min = texels.Min() / side, max = texels.Max() / side;
  return {{{}, min, {}}, {{}, {max.x, min.y}, {}}, {{}, max, {}}, {{}, {min.x, max.y}, {}}};
}

/// A picture of that size, opaque but where `clear` says.
std::shared_ptr<Texture> Picture(int size, const std::function<bool(int, int)>& clear) {
  std::vector<Color32> pixels(static_cast<size_t>(size) * size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x)
      pixels[static_cast<size_t>(y) * size + x] = {90, 60, 30, static_cast<uint8_t>(clear(x, y) ? 0 : 255)};
  }
  return std::make_shared<Texture>(size, size, pixels);
}

TEST(KnownOpacityTest, AFramedPictureHidesWhereItsMiddleIsShownButNotNearItsClearCorners) {
  const auto framed = Picture(32, [](int x, int y) { return (x == 0 || x == 31) && (y == 0 || y == 31); });
  KnownOpacity known;
  EXPECT_EQ(known.Opaque(framed), std::nullopt);
  EXPECT_FALSE(known.OpaqueWithin(framed, Showing({12, 12, 8, 8}, 32), 0)) << "nothing learnt yet";
  known.Learn(framed, framed->Level(0));
  EXPECT_EQ(known.Opaque(framed), false);
  struct Case {
    const char* name;
    Rect texels;
    bool opaque;
  };
  for (const auto& [name, texels, opaque] : {
           Case{"the middle", {12, 12, 8, 8}, true},
           Case{"the middle of the top edge", {12, 0, 8, 4}, true},
           Case{"a band across it", {12, 0, 8, 32}, true},
           Case{"the top left corner", {0, 0, 8, 8}, false},
           Case{"near the bottom right corner", {20, 20, 8, 8}, false},
           Case{"all of it", {0, 0, 32, 32}, false},
       }) {
    EXPECT_EQ(known.OpaqueWithin(framed, Showing(texels, 32), 0), opaque) << name;
  }
}

TEST(KnownOpacityTest, WhatWasLearntOfAPictureIsForgottenWhenItChanges) {
  const auto picture = Picture(32, [](int, int) { return false; });
  KnownOpacity known;
  known.Learn(picture, picture->Level(0));
  EXPECT_EQ(known.Opaque(picture), true);
  EXPECT_TRUE(known.OpaqueWithin(picture, Showing({0, 0, 32, 32}, 32), 0));
  picture->Edit({3, 3, 1, 1}).At(3, 3) = {0, 0, 0, 0};
  EXPECT_EQ(known.Opaque(picture), std::nullopt);
  EXPECT_FALSE(known.OpaqueWithin(picture, Showing({16, 16, 16, 16}, 32), 0));
  known.Learn(picture, picture->Level(0));
  EXPECT_EQ(known.Opaque(picture), false);
  EXPECT_TRUE(known.OpaqueWithin(picture, Showing({16, 16, 16, 16}, 32), 0));
  EXPECT_FALSE(known.OpaqueWithin(picture, Showing({4, 4, 8, 8}, 32), 0));
}

TEST(KnownOpacityTest, TheMoreAPictureIsHalvedTheFurtherSmoothingReachesBeyondWhatIsShown) {
  // Clear in a frame of one block, opaque within; the shape shows a block away from the frame.
  const auto framed = Picture(64, [](int x, int y) { return x < 8 || y < 8 || x >= 56 || y >= 56; });
  KnownOpacity known;
  known.Learn(framed, framed->Level(0));
  // A texel of the halved picture, and one of room: 3 texels at full size, 5 halved once, 9 twice.
  for (const auto& [level, opaque] : {std::pair{0, true}, {1, true}, {2, false}, {3, false}}) {
    EXPECT_EQ(known.OpaqueWithin(framed, Showing({16, 16, 32, 32}, 64), level), opaque) << level;
  }
  // Learnt from a halved copy, its blocks span twice the texels.
  KnownOpacity fromHalved;
  fromHalved.Learn(framed, framed->Level(1));
  EXPECT_TRUE(fromHalved.OpaqueWithin(framed, Showing({24, 24, 16, 16}, 64), 0));
  EXPECT_FALSE(fromHalved.OpaqueWithin(framed, Showing({16, 16, 32, 32}, 64), 0));
}

}  // namespace
}  // namespace yx
