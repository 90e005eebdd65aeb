#include "engine/ui/flat_layer.h"

#include "engine/assets/texture.h"
#include "engine/render/software_renderer.h"
#include "engine/widgets/scroll_view.h"
#include "widget_test.h"

namespace yx {
namespace {

/// A map of places on a ground, in a window that it is dragged about in.
class FlatLayerTest : public WidgetTest {
 protected:
  FlatLayerTest() {
    Show(R"(<scroll name="scroll" axis="both" width="600" height="500" contentWidth="1500" contentHeight="1300"
                     indicator="false" flat="true">
              <image sprite="ui/paper" fill="true" fit="stretch"/>
              <image name="place" sprite="ui/seal" x="-200" y="100" width="180" height="180"/>
              <image sprite="ui/seal" x="300" y="-250" width="124" height="124" color="#a04030"/>
              <text name="name" x="150" y="300" wrap="false">听潮崖</text>
            </scroll>)");
    layer = Named("scroll")->GetComponent<ScrollView>()->Content()->GetComponent<FlatLayer>();
  }

  DrawList Frame() {
    DrawList list;
    engine->BuildDrawList(list);
    return list;
  }
  /// The window's picture, and the same with every graphic drawn on its own where the picture stands: on the whole
  /// pixel nearest to the content's place.
  std::pair<Bitmap, Bitmap> Both() {
    const Bitmap flat = SoftwareRenderer().Render(Frame(), 1080, 2160);
    auto& scroll = Get<ScrollView>("scroll");
    const Vector2 offset = scroll.Offset();
    scroll.SetOffset({std::round(offset.x), std::round(offset.y)});
    layer->SetEnabled(false);
    const Bitmap apart = SoftwareRenderer().Render(Frame(), 1080, 2160);
    layer->SetEnabled(true);
    scroll.SetOffset(offset);
    return {flat, apart};
  }
  /// Drags the content so far that the place stands in the window.
  void ShowPlace() {
    Get<ScrollView>("scroll").SetOffset({0, 300});
    RunFrames();
  }
  /// The layer's tiles that the list shows, those shown texel for pixel and never halved.
  static std::vector<std::shared_ptr<Texture>> Tiles(const DrawList& list) {
    std::vector<std::shared_ptr<Texture>> tiles;
    for (const DrawList::Batch& batch : list.batches) {
      if (batch.texture && !batch.texture->smooth && !batch.texture->mipmapped) tiles.push_back(batch.texture);
    }
    return tiles;
  }
  /// The tile that shows that widget's middle.
  std::shared_ptr<Texture> TileOf(const DrawList& list, const char* name) {
    const Vector2 middle = Middle(Named(name));
    for (const DrawList::Batch& batch : list.batches) {
      if (!batch.texture || batch.texture->smooth || batch.count != 4) continue;
      const Vertex& topLeft = list.vertices[batch.first];
      const Vertex& bottomRight = list.vertices[batch.first + 2];
      if (Rect::Between({topLeft.position.x, bottomRight.position.y}, {bottomRight.position.x, topLeft.position.y})
              .Contains(middle)) {
        return batch.texture;
      }
    }
    return nullptr;
  }

  /// The pixels of the scroll view's window, drawn at the screen's size, that show no content but the backdrop.
  int64_t Gaps(const DrawList& list) {
    const int width = static_cast<int>(platform.screenSize.x), height = static_cast<int>(platform.screenSize.y);
    const Bitmap picture = SoftwareRenderer().Render(list, width, height);
    const Rect window = Screen::BoundsOf(Named("scroll"));
    int64_t gaps = 0;
    for (int row = 0; row < height; ++row) {
      for (int column = 0; column < width; ++column) {
        // The picture's rows run down, the screen's up.
        const Vector2 centre{static_cast<float>(column) + 0.5f, static_cast<float>(height - row) - 0.5f};
        gaps += window.Contains(centre) && picture.At(column, row) == kBackdrop;
      }
    }
    return gaps;
  }

  FlatLayer* layer = nullptr;
};

TEST_F(FlatLayerTest, TheContentLooksAsDrawnShapeByShapeWhereverItIsDragged) {
  ASSERT_NE(layer, nullptr);
  for (const Vector2 offset : {Vector2{0, 0}, Vector2{450, 320}, Vector2{900, 800}, Vector2{133, 611}}) {
    Get<ScrollView>("scroll").SetOffset(offset);
    RunFrames();
    const auto [flat, apart] = Both();
    EXPECT_EQ(flat.pixels, apart.pixels) << offset.x << ", " << offset.y;
  }
  Drag(Named("scroll"), {-173, 94});
  Wait(0.3);
  ASSERT_NE(Get<ScrollView>("scroll").Offset().x, std::round(Get<ScrollView>("scroll").Offset().x));
  const auto [flat, apart] = Both();
  EXPECT_EQ(flat.pixels, apart.pixels);
}

TEST_F(FlatLayerTest, AContentOfAnySizeComesInTilesAndOnlyThoseNearTheWindowAreHeld) {
  // Three times as dense: 4500 pixels across, more than some graphics cards take in one picture.
  platform.screenSize = {3240, 6480};
  Get<ScrollView>("scroll").SetOffset({333, 217});
  RunFrames();
  const DrawList list = Frame();
  const std::vector<std::shared_ptr<Texture>> tiles = Tiles(list);
  ASSERT_FALSE(tiles.empty());
  for (const auto& tile : tiles) {
    EXPECT_LE(tile->Width(), FlatLayer::kTileSide);
    EXPECT_LE(tile->Height(), FlatLayer::kTileSide);
  }
  // The window, 1800 by 1500 pixels of it, meets at most five by four tiles of the 4500 by 3900.
  EXPECT_LE(tiles.size(), 20u);
  const auto [flat, apart] = Both();
  EXPECT_EQ(flat.pixels, apart.pixels);
}

TEST_F(FlatLayerTest, AfterAResizeTheOldTilesStandInWhileTheNewOnesComeAFewAFrameInTheFramesAfter) {
  // Three times as dense, so that the window meets many tiles.
  platform.screenSize = {3240, 6480};
  ShowPlace();
  const std::vector<std::shared_ptr<Texture>> before = Tiles(Frame());
  const auto isNew = [&before](const std::shared_ptr<Texture>& tile) { return std::ranges::count(before, tile) == 0; };
  platform.screenSize = {2700, 5400};
  RunFrames();
  const DrawList first = Frame();
  const std::vector<std::shared_ptr<Texture>> during = Tiles(first);
  EXPECT_EQ(std::ranges::count_if(during, isNew), 0)
      << "the frame of the resize, which draws all the window, draws no tile";
  EXPECT_EQ(std::ranges::count_if(during, [&](const auto& tile) { return !isNew(tile); }), std::ssize(before));
  EXPECT_EQ(Gaps(first), 0);
  // What changes meanwhile shows once the new tiles come.
  Get<Image>("place").color = Color::Rgb(0xffd070);
  std::ptrdiff_t drawn = 0;
  for (int frame = 0; frame < 20; ++frame) {
    const std::ptrdiff_t now = std::ranges::count_if(Tiles(Frame()), isNew);
    EXPECT_LE(now - drawn, 2) << "frame " << frame;
    drawn = now;
  }
  const std::vector<std::shared_ptr<Texture>> after = Tiles(Frame());
  EXPECT_EQ(std::ranges::count_if(after, isNew), std::ssize(after)) << "the old tiles are gone";
  const auto [flat, apart] = Both();
  EXPECT_EQ(flat.pixels, apart.pixels);
}

TEST_F(FlatLayerTest, WhatTheOldTilesDoNotShowAfterAResizeIsDrawnInItsFrame) {
  platform.screenSize = {3240, 6480};
  RunFrames();
  const std::vector<std::shared_ptr<Texture>> before = Tiles(Frame());
  // Resized and dragged far at once: no old tile was held where the window now looks.
  platform.screenSize = {2700, 5400};
  Get<ScrollView>("scroll").SetOffset({900, 800});
  RunFrames();
  const DrawList first = Frame();
  EXPECT_GT(
      std::ranges::count_if(Tiles(first), [&](const auto& tile) { return std::ranges::count(before, tile) == 0; }), 2);
  EXPECT_EQ(Gaps(first), 0);
}

TEST_F(FlatLayerTest, OnlyWhatChangesIsDrawnAgainAndAMoveDrawsNothing) {
  ShowPlace();
  DrawList list = Frame();
  const std::shared_ptr<Texture> picture = TileOf(list, "place");
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(Tiles(list).size(), list.batches.size()) << "the content comes as tiles alone";
  const uint32_t drawn = picture->Version();

  Drag(Named("scroll"), {-170, 95});
  list = Frame();
  EXPECT_EQ(TileOf(list, "place"), picture);
  EXPECT_EQ(picture->Version(), drawn);

  // A place that brightens is drawn again alone, in its tile and in the window; the list shows that the tile changed.
  const DrawList before = Frame();
  SoftwareRenderer window;
  window.Update(before, 1080, 2160);
  Get<Image>("place").color = Color::Rgb(0xffd070);
  list = Frame();
  EXPECT_NE(list, before);
  const Rect edited = picture->EditedSince(drawn);
  EXPECT_FALSE(edited.IsEmpty());
  EXPECT_LE(edited.width, 200);
  EXPECT_LE(edited.height, 200);
  SoftwareRenderer::Box drawnAgain;
  EXPECT_EQ(window.Update(list, 1080, 2160, &drawnAgain).pixels, SoftwareRenderer().Render(list, 1080, 2160).pixels);
  EXPECT_FALSE(drawnAgain.IsEmpty());
  EXPECT_LE(drawnAgain.right - drawnAgain.left, 200);
  EXPECT_LE(drawnAgain.bottom - drawnAgain.top, 200);
  const auto [flat, apart] = Both();
  EXPECT_EQ(flat.pixels, apart.pixels);
}

TEST_F(FlatLayerTest, ATileThatTheGraphicsCardAloneHoldsIsDrawnAgainWhenItsPixelsAreWanted) {
  ShowPlace();
  const std::shared_ptr<Texture> tile = TileOf(Frame(), "place");
  ASSERT_NE(tile, nullptr);
  const Bitmap drawn = tile->Level(0);
  ASSERT_TRUE(tile->ReleasePixels());
  EXPECT_FALSE(tile->HoldsPixels());
  EXPECT_EQ(tile->Level(0).pixels, drawn.pixels) << "as after the card has lost its memory";

  // A change of a tile whose pixels were let go of draws it whole, and tells only the part that differs.
  ASSERT_TRUE(tile->ReleasePixels());
  const uint32_t version = tile->Version();
  Get<Image>("place").color = Color::Rgb(0xffd070);
  Frame();
  EXPECT_TRUE(tile->HoldsPixels());
  EXPECT_LE(tile->EditedSince(version).width, 200);
  const auto [flat, apart] = Both();
  EXPECT_EQ(flat.pixels, apart.pixels);
}

}  // namespace
}  // namespace yx
