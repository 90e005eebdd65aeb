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

TEST(BitmapTest, EveryKindOfPngDecodesToPremultipliedColours) {
  // Two pixels each, written by hand: what an art tool may produce besides plain RGBA.
  constexpr Color32 kRed{255, 0, 0, 255}, kClear{0, 0, 0, 0};
  const struct {
    const char* kind;
    std::string_view bytes;
    Color32 first, second;
  } cases[] = {
      {"colour",
       std::string_view("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x02\0\0\0\x01\x08\x02\0\0\0\x7b\x40\xe8\xdd\0\0\0\rIDAT"
                        "\x78\x9c\x63\xf8\xcf\0\x04\xff\x01\x07\0\x01\xff\xe2\x23\x9e\x59\0\0\0\0IEND\xae\x42\x60\x82",
                        70),
       kRed,
       {0, 0, 255, 255}},
      {"colour and alpha",
       std::string_view(
           "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x02\0\0\0\x01\x08\x06\0\0\0\xf4\x22\x7f\x8a\0\0\0\x0fIDAT"
           "\x78\x9c\x63\xf8\xcf\xc0\xd0\xc0\0\x24\0\r\x7e\x02\x7f\x2f\x4c\x4b\xcb\0\0\0\0IEND\xae\x42\x60\x82",
           72),
       {128, 0, 0, 128},
       kClear},
      {"palette with a clear entry",
       std::string_view("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x02\0\0\0\x01\x08\x03\0\0\0\xc3\xfc\x8f\xb8\0\0\0\x06PLTE"
                        "\xff\0\0\0\xff\0\xd2\x87\xef\x71\0\0\0\x02tRNS\xff\0\xe5\xb7\x30\x4a\0\0\0\x0bIDAT"
                        "\x78\x9c\x63\x60\x60\x04\0\0\x04\0\x02\xbf\x7a\x3f\x4a\0\0\0\0IEND\xae\x42\x60\x82",
                        100),
       kRed, kClear},
      {"colour with a clear colour",
       std::string_view("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x02\0\0\0\x01\x08\x02\0\0\0\x7b\x40\xe8\xdd\0\0\0\x06tRNS"
                        "\0\0\0\0\0\xff\x43\xa4\xe8\x1c\0\0\0\rIDAT\x78\x9c\x63\xf8\xcf\0\x04\xff\x01\x07\0\x01\xff\xe2"
                        "\x23\x9e\x59\0\0\0\0IEND\xae\x42\x60\x82",
                        88),
       kRed, kClear},
      {"grey",
       std::string_view("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x02\0\0\0\x01\x08\0\0\0\0\xd1\x49\x20\x56\0\0\0\x0bIDAT"
                        "\x78\x9c\x63\x60\xf8\x0f\0\x01\x02\x01\0\x42\xbe\xbc\x68\0\0\0\0IEND\xae\x42\x60\x82",
                        68),
       kBlack, kWhite},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.kind);
    const std::optional<Bitmap> bitmap = Bitmap::Decode(each.bytes);
    ASSERT_TRUE(bitmap);
    ASSERT_EQ(bitmap->width, 2);
    ASSERT_EQ(bitmap->height, 1);
    EXPECT_EQ(bitmap->At(0, 0), each.first);
    EXPECT_EQ(bitmap->At(1, 0), each.second);
  }
}

}  // namespace
}  // namespace yx
