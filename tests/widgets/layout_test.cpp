/*
 * Checks where the layout puts elements, in whole pixels on a screen of 1080 by 2160. Tests show a
 * small piece of XML, then read the boxes of named nodes after frames have run or after a forced
 * rebuild. The later tests change text, size or visibility from code and check that the neighbours
 * follow, and that nothing is measured again while nothing changes.
 */
#include "widget_test.h"

namespace yx {
namespace {

class LayoutTest : public WidgetTest {
 protected:
  /// Left, top, width and height, from the screen's top left.
  std::array<int, 4> Box(std::string_view name) const {
    const Rect r = Screen::BoundsOf(Named(name));
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    // Bounds have their origin at the bottom left, so the top is the screen's height less the
    // box's upper edge.
    return {whole(r.x), whole(Screen::Size().y - r.Max().y), whole(r.width), whole(r.height)};
  }
};

TEST_F(LayoutTest, PlacesElementsAsTheirAttributesSay) {
  // Offsets from the right and bottom count inwards: 1080 - 10 - 100 = 970 and 2160 - 20 - 50 =
  // 2090. `x` and `y` shift from the centre, `y` upwards: 1055 - 80 = 975. In the row with `grow`,
  // the 900 left beside the fixed 180 are split 1 to 2, so "it" starts at 180 + 300 = 480 and is
  // 600 wide.
  const std::pair<std::string, std::array<int, 4>> cases[] = {
      {R"(<panel name="it" left="10" top="20" width="100" height="50"/>)", {10, 20, 100, 50}},
      {R"(<panel name="it" right="10" bottom="20" width="100" height="50"/>)", {970, 2090, 100, 50}},
      {R"(<panel name="it" x="40" y="80" width="100" height="50"/>)", {530, 975, 100, 50}},
      {R"(<panel name="it" fill="10 20" top="100"/>)", {20, 100, 1040, 2050}},
      {R"(<panel name="it" bottom="0" height="60"/>)", {0, 2100, 1080, 60}},
      {R"(<image name="it" sprite="ui/seal" right="0" top="0"/>)", {956, 0, 124, 124}},
      {R"(<column name="it" bottom="10" padding="5"><panel height="20"/><panel height="30"/></column>)",
       {0, 2074, 1080, 76}},
      {R"(<row top="0" height="40" spacing="0"><panel width="180"/><panel grow="1"/><panel name="it" grow="2"/></row>)",
       {480, 0, 600, 40}},
      {R"(<row top="0" align="spread"><panel width="9"/><panel name="it" width="80" height="8" margin="1 2"/></row>)",
       {998, 1, 80, 8}},
      {R"(<column fill="true"><panel height="100" hidden="true"/><panel top="0"/><panel name="it" grow="1"/></column>)",
       {0, 0, 1080, 2160}},
      {R"(<grid top="0" columns="2" spacing="80 10"><panel height="30"/><panel/><panel/><panel name="it" height="5"/></grid>)",
       {580, 40, 500, 5}},
  };
  for (const auto& [xml, box] : cases) {
    Node* root = Show("<view>" + xml + "</view>");
    EXPECT_EQ(Box("it"), box) << xml;
    // Removed at once, since every case uses the name "it" and the next lookup must not find the
    // old node.
    root->DestroyImmediate();
  }
}

TEST_F(LayoutTest, ADialogFollowsItsWrappedTextInTheSameFrame) {
  Show(R"(<view><dialog name="card"><row><text name="caption">现有灵石</text><text name="story">短</text></row>
          <button name="ok" style="primary">好</button></dialog></view>)");
  const auto card = Box("card"), caption = Box("caption"), line = Box("story");
  std::string story;
  for (int i = 0; i < 10; ++i) story += "山门外来了一位老者。";
  Get<Text>("story").SetText(story);
  // Stands in for a frame: the checks below read the new boxes before any frame has run.
  Layout::RebuildNow(Named("story"));

  EXPECT_GT(Box("story")[3], 4 * line[3]);
  EXPECT_EQ(Box("caption")[2], caption[2]) << "the long text gives way, not the short one";
  EXPECT_EQ(Box("card")[3] - card[3], Box("story")[3] - line[3]);
  EXPECT_NEAR(Middle(Named("card")).y, 1080, 0.5);

  Named("ok")->SetActive(false);
  Get<Text>("story").SetText("短");
  RunFrames();
  EXPECT_LT(Box("card")[3], card[3] - 100);
}

TEST_F(LayoutTest, AStillScreenIsNotLaidOutAgain) {
  // Counts each time the layout measures or arranges it, so that an unneeded pass shows as a
  // higher number.
  struct Probe : Component, LayoutContent {
    float PreferredWidth() override { return ++calls, 10; }
    float PreferredHeight(float) override { return ++calls, 10; }
    void Arrange() override { ++calls; }
    int calls = 0;
  };
  Show(R"(<column name="column"/>)");
  const Probe* probe = Node::Create("probe", Named("column"))->AddComponent<Probe>();
  RunFrames();
  const int calls = probe->calls;
  EXPECT_GT(calls, 0);
  RunFrames(5);
  EXPECT_EQ(probe->calls, calls);
}

TEST_F(LayoutTest, ASizeSetByCodeMovesTheNeighbours) {
  Show(R"(<column top="0" spacing="0"><panel name="first" height="10"/><panel name="second" height="10"/></column>)");
  // The height set here overrides the 10 from the template. With no spacing, the second panel's
  // top is the first one's height, 70.
  Named("first")->SetSize({1080, 70});
  RunFrames();
  EXPECT_EQ(Box("second")[1], 70);
}

}  // namespace
}  // namespace yx
