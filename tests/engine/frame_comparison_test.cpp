#include "engine/render/frame_comparison.h"

#include <gmock/gmock.h>

#include "engine/assets/texture.h"
#include "support/pixel_box_print.h"

namespace yx {
namespace {

using testing::ElementsAreArray;

/// Adds an upright quad over those pixels of a target `height` pixels high, showing that part of the picture.
void Upright(DrawList& list, const PixelBox& box, int height, const std::shared_ptr<Texture>& texture = nullptr,
             Rect uv = {0, 0, 1, 1}) {
  const auto at = [height](int x, int y) { return Vector2{static_cast<float>(x), static_cast<float>(height - y)}; };
  const Quad quad{{{at(box.left, box.top), uv.Min(), {}},
                   {at(box.right, box.top), {uv.Max().x, uv.y}, {}},
                   {at(box.right, box.bottom), uv.Max(), {}},
                   {at(box.left, box.bottom), {uv.x, uv.Max().y}, {}}}};
  list.Add(texture, {0, 0, 4096, 4096}, true, quad);
}

TEST(ChangedRegionsTest, BoxesCloseTogetherBecomeOneAndTooManyJoinWhereTheyGrowLeast) {
  ChangedRegions regions;
  // Two boxes that lie close become one at once.
  regions.Add({0, 0, 10, 10});
  regions.Add({30, 0, 40, 10});
  EXPECT_THAT(regions.Boxes(), ElementsAreArray<PixelBox>({{0, 0, 40, 10}}));
  // Then boxes far apart from each other, one more than there may be: the two whose box grows least become one.
  for (int x = 300; x <= 1500; x += 300) regions.Add({x, 0, x + 10, 10});
  ASSERT_EQ(regions.Boxes().size(), ChangedRegions::kMost);
  regions.Add({1500, 260, 1510, 270});
  EXPECT_THAT(regions.Boxes(), ElementsAreArray<PixelBox>({{0, 0, 40, 10},
                                                           {300, 0, 310, 10},
                                                           {600, 0, 610, 10},
                                                           {900, 0, 910, 10},
                                                           {1200, 0, 1210, 10},
                                                           {1500, 0, 1510, 270}}));
}

TEST(FrameComparisonTest, ShapesThatComeGoOrMoveChangeOnlyTheirOwnBoxes) {
  constexpr PixelBox kTarget{0, 0, 2048, 64};
  // Squares far enough apart that the box of each is drawn apart from the others', over a ground.
  constexpr int kSide = 10, kTop = 20;
  const auto square = [](int left) { return PixelBox{left, kTop, left + kSide, kTop + kSide}; };
  // With the pixel's room around it that a changed shape is drawn again with.
  const auto again = [](int left) { return PixelBox{left - 1, kTop - 1, left + kSide + 1, kTop + kSide + 1}; };
  const std::vector<int> all{0, 250, 500, 750, 1000, 1250, 1500, 1750};
  struct Case {
    const char* name;
    std::vector<int> before, now;  ///< The left edges of the squares drawn, in order.
    std::vector<PixelBox> changed;
    /// Where an opaque shape in front hides the square that stands there, in both frames.
    std::optional<PixelBox> covered;
  };
  const Case cases[] = {
      {"none changes", all, all, {}},
      {"one goes from the middle", all, {0, 250, 500, 1000, 1250, 1500, 1750}, {again(750)}},
      {"one comes into the middle", {0, 250, 500, 1000, 1250, 1500, 1750}, all, {again(750)}},
      {"two go far apart", all, {0, 250, 750, 1000, 1500, 1750}, {again(500), again(1250)}},
      {"two come and one goes",
       all,
       {0, 250, 500, 600, 750, 1000, 1250, 1400, 1750},
       {again(600), again(1400).Joined(again(1500))}},
      {"the first and the last go", all, {250, 500, 750, 1000, 1250, 1500}, {{0, 19, 11, 31}, again(1750)}},
      {"one moves a little", all, {0, 250, 500, 755, 1000, 1250, 1500, 1750}, {{749, 19, 766, 31}}},
      {"a covered one moves", all, {0, 250, 500, 755, 1000, 1250, 1500, 1750}, {}, PixelBox{740, 10, 780, 40}},
      {"a covered one goes", all, {0, 250, 500, 1000, 1250, 1500, 1750}, {}, PixelBox{740, 10, 780, 40}},
  };
  for (const Case& c : cases) {
    const auto outline = [&](const std::vector<int>& lefts) {
      DrawList list;
      Upright(list, kTarget, kTarget.bottom);
      for (const int left : lefts) Upright(list, square(left), kTarget.bottom);
      Outline traced;
      traced.Trace(list, kTarget);
      for (Shape& shape : traced.shapes) shape.covered = c.covered && c.covered->Holds(shape.box);
      traced.NoteVersions();
      return traced;
    };
    EXPECT_THAT(FrameComparison::Changed(outline(c.before), outline(c.now)), ElementsAreArray(c.changed)) << c.name;
  }
}

TEST(FrameComparisonTest, APictureEditedInPlaceChangesWhereAShapeShowsTheEdit) {
  constexpr PixelBox kTarget{0, 0, 128, 128};
  // The left half of a picture 8 texels square, 8 pixels a texel.
  constexpr PixelBox kShown{16, 16, 48, 80};
  struct Case {
    const char* name;
    std::optional<Rect> edit;  ///< The texels edited, or all of the picture.
    bool covered;
    std::vector<PixelBox> changed;
  };
  // What changed is drawn again as far as smoothing reaches beyond it, two texels, and a pixel's room.
  const Case cases[] = {
      {"a texel shown", Rect{1, 5, 1, 1}, false, {{15, 39, 49, 81}}},
      {"a texel not shown", Rect{7, 2, 1, 1}, false, {}},
      {"all of it", std::nullopt, false, {{15, 15, 49, 81}}},
      {"a texel shown where an opaque shape in front hides it", Rect{1, 5, 1, 1}, true, {}},
  };
  for (const Case& c : cases) {
    const auto page = std::make_shared<Texture>(8, 8, std::vector<Color32>(64, Color32{}));
    page->smooth = false;
    const auto outline = [&] {
      DrawList list;
      Upright(list, kTarget, kTarget.bottom);
      Upright(list, kShown, kTarget.bottom, page, {0, 0, 0.5f, 1});
      Outline traced;
      traced.Trace(list, kTarget);
      traced.shapes[1].covered = c.covered;
      traced.NoteVersions();
      return traced;
    };
    const Outline before = outline();
    if (c.edit) {
      page->Edit(*c.edit);
    } else {
      page->Edit();
    }
    EXPECT_THAT(FrameComparison::Changed(before, outline()), ElementsAreArray(c.changed)) << c.name;
  }
}

}  // namespace
}  // namespace yx
