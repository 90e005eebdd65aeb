#include <gmock/gmock.h>

#include "engine/assets/texture.h"
#include "engine/render/software_renderer.h"
#include "engine/ui/graphic.h"

namespace yx {
namespace {

constexpr Color32 kBlack{0, 0, 0, 255}, kWhite;

class RenderTest : public testing::Test {
 protected:
  Painter PainterFor(Rect clip = {0, 0, 16, 16}, Color tint = {}) { return Painter(list_, {.clip = clip}, tint); }
  Bitmap Picture() { return SoftwareRenderer().Render(list_, 16, 16); }

 private:
  DrawList list_;
};

TEST_F(RenderTest, ShapesThatShareAnEdgeLeaveNoSeamAndNoOverlap) {
  for (const float degrees : {0.f, 45.f, 17.f}) {
    PainterFor().DrawRect(nullptr, {0, 0, 16, 16}, {}, Color::Rgb(0));
    Painter painter =
        PainterFor({0, 0, 16, 16}, {1, 1, 1, 0.5f}).Nested(Transform2D::From({8.5f, 8.5f}, degrees, {1, 1}));
    for (const float x : {-20.f, 0.f}) {
      for (const float y : {-20.f, 0.f}) painter.DrawRect(nullptr, {x, y, 20, 20});
    }
    EXPECT_THAT(Picture().pixels, testing::Each(Color32{128, 128, 128, 255})) << degrees;
  }
}

TEST_F(RenderTest, PicturesStandUprightInsideTheirClip) {
  const auto texture = std::make_shared<Texture>(1, 2, std::vector{kWhite, kBlack});
  texture->smooth = false;
  PainterFor({0, 4, 8, 12}).DrawRect(texture, {0, 0, 16, 16});
  const Bitmap picture = Picture();
  EXPECT_EQ(picture.At(7, 7), kWhite);
  EXPECT_EQ(picture.At(7, 8), kBlack);
  EXPECT_EQ(picture.At(8, 7), kBackdrop);
  EXPECT_EQ(picture.At(7, 12), kBackdrop);
}

TEST_F(RenderTest, FineDetailIsAveragedWhenAPictureShrinks) {
  std::vector<Color32> stripes(128 * 128, kBlack);
  for (size_t i = 0; i < stripes.size(); i += 8) stripes[i] = kWhite;
  PainterFor().DrawRect(std::make_shared<Texture>(128, 128, stripes), {0, 0, 16, 16});
  EXPECT_NEAR(Picture().At(5, 5).r, 255 / 8, 2);
}

}  // namespace
}  // namespace yx
