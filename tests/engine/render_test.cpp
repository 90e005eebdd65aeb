/*
 * Checks the software renderer and the PNG decoder pixel by pixel. The render tests fill the
 * fixture's draw list and compare the picture with known colours, or with the same list drawn
 * without a shortcut; the count of pixels drawn then shows that the shortcut saved work. Shapes
 * are placed with y running up, while bitmap rows run down, so expected rows are counted from the
 * other end. The PNG tests mostly build their files from raw rows, which are filtered, stored in a
 * zlib stream and wrapped in chunks, and then decode them.
 */
#include <gmock/gmock.h>
#include <libdeflate.h>

#include "engine/assets/texture.h"
#include "engine/render/png_decoder.h"
#include "engine/render/software_renderer.h"
#include "engine/ui/graphic.h"

namespace yx {
namespace {

constexpr Color32 kBlack{0, 0, 0, 255}, kWhite;

// Every painter adds to the one list, so shapes pile up until a test clears it. Picture draws that
// list with a new renderer, which has no earlier frame to lean on and so serves as the reference
// for a kept one.
class RenderTest : public testing::Test {
 protected:
  Painter PainterFor(Rect clip = {0, 0, 16, 16}, Color tint = {}) { return Painter(list_, {.clip = clip}, tint); }
  Bitmap Picture() { return SoftwareRenderer().Render(list_, 16, 16); }

  DrawList list_;
};

TEST_F(RenderTest, ShapesThatShareAnEdgeLeaveNoSeamAndNoOverlap) {
  for (const float degrees : {0.f, 45.f, 17.f}) {
    // The list is not cleared between angles; this opaque ground hides the squares of the angle
    // before.
    PainterFor().DrawRect(nullptr, {0, 0, 16, 16}, {}, Color::Rgb(0));
    // The four squares meet at 8.5, the middle of a pixel, so at 0 and 45 degrees their shared
    // edges run exactly through pixel middles. Half-clear white over black gives 128; a pixel
    // filled twice would come to about 191 and one left out would stay 0.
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
  // The clip spans y 4 to 16 counted upwards, which is rows 0 to 11 from the top. Row 12 and
  // column 8 are therefore the first ones outside it, and the two texels meet between rows 7 and
  // 8.
  PainterFor({0, 4, 8, 12}).DrawRect(texture, {0, 0, 16, 16});
  const Bitmap picture = Picture();
  EXPECT_EQ(picture.At(7, 7), kWhite);
  EXPECT_EQ(picture.At(7, 8), kBlack);
  EXPECT_EQ(picture.At(8, 7), kBackdrop);
  EXPECT_EQ(picture.At(7, 12), kBackdrop);
}

TEST_F(RenderTest, FineDetailIsAveragedWhenAPictureShrinks) {
  std::vector<Color32> stripes(128 * 128, kBlack);
  // As 128 is a multiple of 8, the white texels stand in columns. Each pixel covers 8 by 8 texels
  // with one such column, so the average is 255 / 8, where picking a single texel would give 0 or
  // 255.
  for (size_t i = 0; i < stripes.size(); i += 8) stripes[i] = kWhite;
  PainterFor().DrawRect(std::make_shared<Texture>(128, 128, stripes), {0, 0, 16, 16});
  EXPECT_NEAR(Picture().At(5, 5).r, 255 / 8, 2);
}

TEST_F(RenderTest, OnlyAnOpaqueUprightShapeHidesWhatLiesWhollyBehindIt) {
  const auto opaque = std::make_shared<Texture>(2, 2, std::vector{kWhite, kBlack, kBlack, kWhite});
  const auto holed = std::make_shared<Texture>(2, 2, std::vector{kWhite, kBlack, Color32{0, 0, 0, 0}, kWhite});
  struct Case {
    const char* name;
    std::shared_ptr<Texture> texture;
    Color tint;
    float degrees;
    bool hides;
  };
  for (const auto& [name, texture, tint, degrees, hides] : {
           Case{"an opaque picture", opaque, {}, 0, true},
           Case{"a plain colour", nullptr, Color::Rgb(0x804020), 0, true},
           Case{"a see-through tint", opaque, {1, 1, 1, 0.5f}, 0, false},
           Case{"a picture with a hole", holed, {}, 0, false},
           Case{"a turned picture", opaque, {}, 30, false},
       }) {
    list_.Clear();
    PainterFor({0, 0, 16, 16}, Color::Rgb(0x3060c0)).DrawRect(nullptr, {4.5f, 4.5f, 2, 2});
    PainterFor({0, 0, 16, 16}, Color::Rgb(0xc06030)).DrawRect(nullptr, {8, 3, 20, 3});
    // The cover spans 1.5 to 12.5 both ways, around the square at 4.5 to 6.5, while the bar runs
    // on to 28. Turned by 30 degrees it would still lie over the square, but a turned shape is not
    // counted as a cover.
    PainterFor({0, 0, 16, 16}, tint)
        .Nested(Transform2D::From({7, 7}, degrees, {1, 1}))
        .DrawRect(texture, {-5.5f, -5.5f, 11, 11});
    SoftwareRenderer every, sparing;
    every.sparing = false;
    EXPECT_EQ(sparing.Render(list_, 16, 16).pixels, every.Render(list_, 16, 16).pixels) << name;
    // The first square lies wholly behind the cover, the long bar only in part.
    EXPECT_EQ(sparing.Drawn().pixels < every.Drawn().pixels, hides) << name;
  }
}

TEST_F(RenderTest, OpaqueTilesThatMeetHideWhatLiesBehindThemAsOnePictureWould) {
  // A square behind the seams of four tiles, and a bar behind two of them, as a dragged layer's tiles stand.
  PainterFor().DrawRect(nullptr, {5, 5, 6, 6}, {}, Color::Rgb(0x3060c0));
  PainterFor().DrawRect(nullptr, {0, 2, 16, 3}, {}, Color::Rgb(0xc06030));
  // No single tile covers the square, which spans 5 to 11 across both seams at 8, so the tiles
  // must be taken together. The sum with x and y is a float, which holds these colours exactly
  // since they are below 2^24.
  for (const float x : {0.f, 8.f}) {
    for (const float y : {0.f, 8.f}) PainterFor().DrawRect(nullptr, {x, y, 8, 8}, {}, Color::Rgb(0x40a060 + x + y));
  }
  SoftwareRenderer every, sparing;
  every.sparing = false;
  EXPECT_EQ(sparing.Render(list_, 16, 16).pixels, every.Render(list_, 16, 16).pixels);
  EXPECT_EQ(sparing.Drawn().pixels, 16 * 16) << "the tiles alone";
}

TEST_F(RenderTest, AKeptPictureIsDrawnAgainOnlyWhereItChanged) {
  const auto edited = std::make_shared<Texture>(2, 2, std::vector{kWhite, kBlack, kBlack, kWhite});
  SoftwareRenderer kept;
  for (int frame = 0; frame < 6; ++frame) {
    list_.Clear();
    PainterFor().DrawRect(nullptr, {0, 0, 16, 16}, {}, Color::Rgb(0x204060));
    // One square moves and is gone in the last frame; one picture is changed in place; one bar never changes.
    if (frame < 5) PainterFor({0, 0, 16, 16}, {1, 1, 1, 0.5f}).DrawRect(nullptr, {frame * 1.7f, 2.3f, 3, 3});
    // The list looks the same before and after, so the renderer can learn of this edit only from
    // the texture itself.
    if (frame == 3) edited->Edit().At(0, 0) = {255, 0, 0, 255};
    PainterFor().DrawRect(edited, {10, 10, 4, 4});
    PainterFor().DrawRect(nullptr, {1, 12, 6, 1}, {}, Color::Rgb(0xffffff));
    SoftwareRenderer::Box changed;
    const Bitmap& picture = kept.Update(list_, 16, 16, &changed);
    EXPECT_EQ(picture.pixels, Picture().pixels) << frame;
    if (frame == 0) continue;
    // Rows run down from the top: the square moves low in the picture, the changed picture lies high.
    EXPECT_FALSE(changed.IsEmpty()) << frame;
    // The square lies at y 2.3 to 5.3, below row 8, and the edited picture fills rows 2 to 5. The
    // top of the change is thus above row 8 only in the frame of the edit.
    EXPECT_EQ(changed.top < 8, frame == 3) << frame;
  }
}

TEST_F(RenderTest, AShapeAslantCountsOnlyThePixelsThatItFillsInABoxDrawnAgain) {
  // A diamond over the whole picture, which leaves its corners bare, and a square that moves in one of them.
  constexpr int kSide = 64;
  const Rect whole{0, 0, kSide, kSide};
  const auto at = [](float x, float y) { return Vertex{{x, y}, {}, {255, 255, 255, 255}}; };
  SoftwareRenderer kept;
  for (int frame = 0; frame < 2; ++frame) {
    list_.Clear();
    PainterFor(whole).DrawRect(nullptr, whole, {}, Color::Rgb(0x204060));
    list_.Add(nullptr, whole, true, Quad{at(32, 64), at(64, 32), at(32, 0), at(0, 32)});
    PainterFor(whole).DrawRect(nullptr, {1.f + static_cast<float>(frame), 1, 6, 6}, {}, Color::Rgb(0xc08040));
    // Drawn adds up over the renderer's life, so the work of one update is the difference.
    const double before = kept.Drawn().pixels;
    SoftwareRenderer::Box changed;
    kept.Update(list_, kSide, kSide, &changed);
    if (frame == 0) continue;
    // The ground and the square, in a box that the diamond does not reach.
    ASSERT_FALSE(changed.IsEmpty());
    // The square stays within x + y = 15, and the diamond begins at 32. Counting the diamond by
    // its box would add a third layer and break this limit.
    EXPECT_LE(kept.Drawn().pixels - before, 2.0 * static_cast<double>(changed.Area()));
  }
}

TEST_F(RenderTest, ShapesThatComeOrGoAndPicturesEditedInPartChangeOnlyWhereTheyShow) {
  // Eight squares far apart in a wide picture, over a ground, with a picture of which only the left half is shown.
  auto page = std::make_shared<Texture>(8, 8, std::vector<Color32>(64, kWhite));
  page->smooth = false;
  // Each square changed is drawn again in a box a pixel wider on each side, ground and square, at most.
  constexpr double kPerSquare = 11 * 11 + 9 * 9;
  struct Case {
    const char* name;
    std::vector<int> squares;  ///< Which of them are drawn, in order.
    bool editShown, editHidden;
    SoftwareRenderer::Box changed;
    int boxes;  ///< Drawn again, each of a square's size.
  };
  // Each case is compared with the one before it, as they share one kept renderer, so their order
  // matters. Square 3 covers x 96 to 105 and rows 10 to 19, which a pixel of room makes {95, 9,
  // 106, 20}. When two squares change, the box reported spans both, but the limit on pixels drawn
  // holds only if the stretch between them is left alone.
  const Case cases[] = {
      {"all", {0, 1, 2, 3, 4, 5, 6, 7}, false, false, {}, 0},
      {"one goes", {0, 1, 2, 4, 5, 6, 7}, false, false, {95, 9, 106, 20}, 1},
      {"it comes back", {0, 1, 2, 3, 4, 5, 6, 7}, false, false, {95, 9, 106, 20}, 1},
      {"the first and the last go", {1, 2, 3, 4, 5, 6}, false, false, {0, 9, 234, 20}, 2},
      {"they come back", {0, 1, 2, 3, 4, 5, 6, 7}, false, false, {0, 9, 234, 20}, 2},
      {"the unseen half edited", {0, 1, 2, 3, 4, 5, 6, 7}, false, true, {}, 0},
      {"the seen half edited", {0, 1, 2, 3, 4, 5, 6, 7}, true, false, {0, 39, 9, 46}, 1},
  };
  SoftwareRenderer kept;
  for (const Case& c : cases) {
    list_.Clear();
    const Rect wide{0, 0, 256, 64};
    PainterFor(wide).DrawRect(nullptr, wide, {}, Color::Rgb(0x204060));
    // The picture shows 4 texels across 8 pixels and 8 texels down rows 40 to 48. Texels 1 to 3,
    // widened by the two that smoothing may reach, are cut to what is shown: x 0 to 8, rows 40 to
    // 45, then a pixel of room. Texel 7 stays out of the shown half even when widened.
    if (c.editShown) page->Edit({1, 1, 2, 2}).At(1, 1) = {255, 0, 0, 255};
    if (c.editHidden) page->Edit({7, 2, 1, 1}).At(7, 2) = {0, 255, 0, 255};
    PainterFor(wide).DrawRect(page, {0, 16, 8, 8}, {0, 0, 0.5f, 1});
    for (const int square : c.squares) {
      PainterFor(wide).DrawRect(nullptr, {square * 32.f, 45, 9, 9}, {}, Color::Rgb(0xffffff));
    }
    SoftwareRenderer::Box changed;
    const double before = kept.Drawn().pixels;
    const Bitmap& picture = kept.Update(list_, 256, 64, &changed);
    EXPECT_EQ(picture.pixels, SoftwareRenderer().Render(list_, 256, 64).pixels) << c.name;
    if (&c == &cases[0]) continue;
    EXPECT_EQ(changed, c.changed) << c.name;
    EXPECT_LE(kept.Drawn().pixels - before, c.boxes * kPerSquare) << c.name;
  }
}

TEST_F(RenderTest, APictureWithClearPartsIsFilledOnlyWhereItShowsAnything) {
  // A ray that narrows down the picture and fades at its wide end, in a clear square, with a speck near a corner.
  constexpr int kSide = 128;
  std::vector<Color32> ray(kSide * kSide, Color32{0, 0, 0, 0});
  for (int y = 0; y < kSide; ++y) {
    // The ray is 96 texels wide in row 0 and has no width in the last row, so it fills about three
    // eighths of the square.
    const int half = (kSide - y) * 3 / 8;
    for (int x = kSide / 2 - half; x < kSide / 2 + half; ++x) {
      const auto alpha = static_cast<uint8_t>(y * 2);
      ray[y * kSide + x] = {static_cast<uint8_t>(x * 2), 90, static_cast<uint8_t>(y), alpha};
    }
  }
  // The speck lies apart from the ray, so trimming to the ray's outline alone would lose it and
  // the pictures would differ.
  ray[120 * kSide + 4] = {200, 10, 10, 255};
  const auto texture = std::make_shared<Texture>(kSide, kSide, ray);
  struct Case {
    const char* name;
    float degrees;
    Vector2 scale;
    Rect uv;
  };
  for (const auto& [name, degrees, scale, uv] : {
           Case{"upright", 0, {1, 1}, {0, 0, 1, 1}},
           Case{"turned", 30, {1, 1}, {0, 0, 1, 1}},
           Case{"mirrored and upside down", 0, {-1, -1}, {0, 0, 1, 1}},
           Case{"shrunk to a halved picture", 100, {0.55f, 0.6f}, {0, 0, 1, 1}},
           Case{"its lower half", -15, {1, 1}, {0, 0.5f, 1, 0.5f}},
       }) {
    list_.Clear();
    const Rect whole{0, 0, 160, 160};
    PainterFor(whole).DrawRect(nullptr, whole, {}, Color::Rgb(0x204060));
    PainterFor(whole, {1, 1, 1, 0.8f})
        .Nested(Transform2D::From({80.3f, 79.6f}, degrees, scale))
        .DrawRect(texture, {-70, -70, 140, 140}, uv);
    SoftwareRenderer filledWhole, trimmed;
    filledWhole.trimming = false;
    EXPECT_EQ(trimmed.Render(list_, 160, 160).pixels, filledWhole.Render(list_, 160, 160).pixels) << name;
    // Beside the ground, the ray fills far less than its square.
    constexpr double kGround = 160 * 160;
    // The ground is filled whole by both renderers; taking it off leaves the ray's own pixels to
    // compare.
    EXPECT_LT(trimmed.Drawn().pixels - kGround, (filledWhole.Drawn().pixels - kGround) * 0.75) << name;
  }
}

std::string BigEndian(uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
          static_cast<char>(value)};
}

// The length counts the body alone, while the checksum covers the type as well.
std::string Chunk(std::string_view type, std::string_view body) {
  const std::string named = std::string(type) + std::string(body);
  return BigEndian(static_cast<uint32_t>(body.size())) + named +
         BigEndian(libdeflate_crc32(0, named.data(), named.size()));
}

/// Rows whose filter bytes are set, stored in a zlib stream without compression.
std::string Stored(std::string_view data) {
  std::string stream("\x78\x01");
  for (size_t at = 0; at < data.size(); at += 0xffff) {
    const std::string_view block = data.substr(at, 0xffff);
    const auto size = static_cast<uint16_t>(block.size());
    // A stored block opens with a byte that is 1 for the last block, then its length and the
    // complement of that length, low byte first. The length has 16 bits, hence the step of 0xffff.
    stream += {at + block.size() == data.size() ? '\1' : '\0', static_cast<char>(size), static_cast<char>(size >> 8),
               static_cast<char>(~size), static_cast<char>(~size >> 8)};
    stream += block;
  }
  // This is the Adler-32 sum that closes a zlib stream, taken over the uncompressed bytes. For the
  // single byte 97 both halves become 98. Unlike the block lengths it is written high byte first.
  uint32_t low = 1, high = 0;
  for (const char byte : data) {
    low = (low + static_cast<uint8_t>(byte)) % 65521;
    high = (high + low) % 65521;
  }
  return stream + BigEndian(high << 16 | low);
}

// Gives the neighbour closest to left + up - upLeft. With 10, 20 and 12 the guess is 18, at
// distances 8, 2 and 6, so the result is 20. Ties go to left, then up; the decoder must break them
// the same way.
uint8_t Paeth(int left, int up, int upLeft) {
  const int guess = left + up - upLeft;
  const int toLeft = std::abs(guess - left), toUp = std::abs(guess - up), toUpLeft = std::abs(guess - upLeft);
  return static_cast<uint8_t>(toLeft <= toUp && toLeft <= toUpLeft ? left : toUp <= toUpLeft ? up : upLeft);
}

/// As an encoder writes them: row y under filter y % 5, or under `filter` when it is given.
std::string FilteredRows(const std::vector<Color32>& pixels, int width, int channels, int filter = -1) {
  const size_t rowBytes = static_cast<size_t>(width) * channels;
  std::string raw, rows;
  // Takes the first `channels` bytes from r on, which drops alpha when there are three.
  for (const Color32 pixel : pixels) raw.append(reinterpret_cast<const char*>(&pixel.r), channels);
  for (size_t y = 0; y * rowBytes < raw.size(); ++y) {
    const int type = filter >= 0 ? filter : static_cast<int>(y % 5);
    rows += static_cast<char>(type);
    // SIZE_MAX marks a neighbour outside the picture, which counts as 0.
    const auto at = [&](size_t row, size_t i) -> int {
      return row == SIZE_MAX || i == SIZE_MAX ? 0 : static_cast<uint8_t>(raw[row * rowBytes + i]);
    };
    const size_t up = y == 0 ? SIZE_MAX : y - 1;
    for (size_t i = 0; i < rowBytes; ++i) {
      // Left means the same channel of the pixel before: with four channels byte 5 looks at byte
      // 1, and bytes 0 to 3 have none.
      const size_t left = i < static_cast<size_t>(channels) ? SIZE_MAX : i - channels;
      // Indexed by filter type: none, left, up, average, Paeth. The guesses use the unfiltered
      // bytes, which a decoder has restored by the time it needs them.
      const int guesses[] = {0, at(y, left), at(up, i), (at(y, left) + at(up, i)) / 2,
                             Paeth(at(y, left), at(up, i), at(up, left))};
      // The difference wraps at 256, so 3 - 10 is stored as 249. An unknown type leaves the bytes
      // as they are, so that only the filter byte is wrong.
      rows += static_cast<char>(at(y, i) - (type < 5 ? guesses[type] : 0));
    }
  }
  return rows;
}

std::string Png(int width, int height, int channels, std::string_view rows) {
  // The size is written as given and not checked against the rows, which lets a test declare a row
  // too many or too few.
  const std::string header =
      BigEndian(width) + BigEndian(height) + std::string{8, channels == 4 ? '\6' : '\2', 0, 0, 0};
  return std::string("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", header) + Chunk("IDAT", Stored(rows)) + Chunk("IEND", "");
}

TEST(BitmapTest, EveryRowFilterIsUndone) {
  constexpr int kWidth = 9, kHeight = 11;
  uint32_t seed = 7;
  std::vector<Color32> pixels(kWidth * kHeight);
  for (Color32& pixel : pixels) {
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b, &pixel.a}) {
      // A fixed seed gives the same bytes on each run.
      seed = seed * 1103515245 + 12345;
      *channel = static_cast<uint8_t>(seed >> 16);
    }
  }
  for (const int channels : {3, 4}) {
    SCOPED_TRACE(channels);
    std::vector<Color32> expected = pixels;
    // The decoder hands out premultiplied colours, and a picture without alpha counts as opaque.
    for (Color32& pixel : expected) pixel = Premultiplied(channels == 4 ? pixel : Color32{pixel.r, pixel.g, pixel.b});
    std::string png = Png(kWidth, kHeight, channels, FilteredRows(pixels, kWidth, channels));
    const std::optional<Bitmap> decoded = DecodeSimplePng(png);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, kWidth);
    EXPECT_EQ(decoded->pixels, expected);
  }
}

TEST(BitmapTest, ADamagedPngIsRefused) {
  const std::vector<Color32> pixels(4 * 3, Color32{10, 20, 30, 40});
  const std::string rows = FilteredRows(pixels, 4, 4), sound = Png(4, 3, 4, rows);
  std::string copy = sound;
  ASSERT_TRUE(DecodeSimplePng(copy));
  // A successful decode empties the string it was given, which is why the sound bytes are kept
  // apart.
  EXPECT_TRUE(copy.empty());
  std::string flipped = sound;
  // The last 12 bytes are the IEND chunk and the 4 before it the checksum of IDAT, so this changes
  // the first byte of the zlib checksum. The wrong row counts and the unknown filter, by contrast,
  // come with correct checksums.
  flipped[flipped.size() - 20] ^= 1;
  struct {
    const char* damage;
    std::string bytes;
  } cases[] = {
      {"a changed byte", flipped},
      {"cut short", sound.substr(0, sound.size() - 12)},
      {"a row too few", Png(4, 4, 4, rows)},
      {"a row too many", Png(4, 2, 4, rows)},
      {"an unknown filter", Png(4, 3, 4, FilteredRows(pixels, 4, 4, 5))},
      {"no picture at all", std::string("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", std::string(13, '\0'))},
  };
  for (auto& each : cases) EXPECT_FALSE(DecodeSimplePng(each.bytes)) << each.damage;

  // Nor is it handed on to be read for as long as a damaged length says.
  const std::string header = sound.substr(0, 33);
  // The header is 8 bytes of signature and 25 of IHDR. The chunk after it claims about 1.5 billion
  // bytes where only 20 follow.
  EXPECT_FALSE(Bitmap::Decode(header + BigEndian(0x5b2d3932) + "tRNS" + std::string(20, '\0')));
  EXPECT_FALSE(Bitmap::Decode(header + Chunk("IEND", "")));
}

TEST(BitmapTest, BytesAreReadOnlyAsTheFormatThatTheyBeginWith) {
  constexpr std::string_view kDrawing =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="1"><rect width="2" height="1"/></svg>)";
  // The first two bytes are those of a JPEG, so the drawing behind them must not be found by a
  // decoder that tries other formats.
  EXPECT_FALSE(Bitmap::Decode("\xFF\xD8" + std::string(kDrawing)));
  EXPECT_FALSE(Bitmap::Decode(kDrawing));
}

TEST(BitmapTest, EveryKindOfPngDecodesToPremultipliedColours) {
  // Two pixels each, written by hand: what an art tool may produce besides plain RGBA.
  constexpr Color32 kRed{255, 0, 0, 255}, kClear{0, 0, 0, 0};
  // The views are given their lengths because the bytes contain zeros, at which a plain literal
  // would end. Full red at alpha 128 is expected as {128, 0, 0, 128}, and a clear pixel as all
  // zeros.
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
