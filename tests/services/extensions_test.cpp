/*
 * Tests the helper functions for text, dates, collections, node trees and rectangles, mostly by
 * comparing one call with a value worked out by hand. Texts mix characters of one to four bytes,
 * so that counting bytes would show. The geometry tests build on each other's steps: a rectangle
 * is moved several times and each check relies on where the last step left it.
 */
#include "engine/effects/particle_effect.h"
#include "engine/widgets/text.h"
#include "framework/core/extensions/collection_extensions.h"
#include "framework/core/extensions/date_time_extension.h"
#include "framework/core/extensions/node_extensions.h"
#include "framework/core/extensions/string_extension.h"
#include "framework/core/extensions/value_extensions.h"
#include "framework/services/geometry/position_converter.h"
#include "framework/services/geometry/ui_util.h"
#include "services/services_test.h"

namespace yx {
namespace {

using Extensions = ServicesTest;
using Strings = StringExtension;
using Rects = RectTransformExtension;

// The value of Pear differs from its position, so parsing cannot confuse the two.
enum class Fruit { Apple, Pear = 4 };
ENUM_NAMES(Fruit, Apple, Pear)

TEST_F(Extensions, TextsAreCutByCharacters) {
  EXPECT_EQ(Strings::Rotate("云岫录", 1), "岫录云");
  // The text has 3 characters in 9 bytes; 4 is out of range only when characters are counted.
  EXPECT_THROW(Strings::Rotate("云岫录", 4), std::out_of_range);
  EXPECT_EQ(Strings::Reverse("云a𠮷"), "𠮷a云");
  EXPECT_EQ(Strings::Substring("甲/乙/丙", "/", false), "甲/乙");
  // Starts at character 2 and runs to the next slash, which true includes. In the following line
  // no slash comes after the start, so the rest is returned.
  EXPECT_EQ(Strings::Substring("甲/乙/丙", 2, "/", true), "乙/");
  EXPECT_EQ(Strings::Substring("甲/乙丙", 3, "/", true), "丙");
  EXPECT_EQ(Strings::RemoveXMLTags("a《b》c《d", U'《', U'》'), "ac《d");
  EXPECT_EQ(Strings::ToUpperFirstLetter("école"), "École");
  // The bytes are UTF-16 with the low byte first; the second character needs the pair D842 DFB7.
  EXPECT_EQ(ToHex(Strings::ToBytes("a𠮷")), "610042d8b7df");
  EXPECT_TRUE(Strings::IsNullOrEmptyOrWhiteSpace("\u3000\t "));
  EXPECT_EQ(ColorExtension::ToHtmlStringRGBA(ColorExtension::SetRed(ColorExtension::ToColor("?"), 0.5f)), "8000FFFF");

  Fruit fruit{};
  EXPECT_TRUE(Strings::TryParseEnum("pEAR", fruit) && fruit == Fruit::Pear);
  // "4x" is refused although it begins with the value of Pear, and a failed parse sets the result
  // back to the zero value, Apple.
  EXPECT_TRUE(!Strings::TryParseEnum("4x", fruit) && fruit == Fruit::Apple);
}

TEST_F(Extensions, AddressesAreRecognised) {
  EXPECT_TRUE(Strings::IsEmailAddress("a.b@example.com") && !Strings::IsEmailAddress("a@b"));
  // An address is found inside a longer text, but 256 is too large and must not pass as a shorter
  // number.
  EXPECT_TRUE(Strings::IsValidIPv4("at http://10.0.0.1:80") && !Strings::IsValidIPv4("10.0.0.256"));
  for (const char* url : {"https://u@[::1]:80/a%20b?x=1#y", "../a/b:c", "mailto:a@b.c", "?q"}) {
    EXPECT_TRUE(Strings::IsValidUrlWithOptionalParams(url)) << url;
  }
  // In turn: empty, a space, a bad percent escape, a scheme starting with a digit, a port of
  // letters and a second fragment.
  for (const char* url : {"", "a b", "http://a/%zz", "1a:b", "http://a:port/", "a#b#c"}) {
    EXPECT_FALSE(Strings::IsValidUrlWithOptionalParams(url)) << url;
  }
}

TEST_F(Extensions, TimesAreToldAsPeopleSayThem) {
  const DateTime thursday(2026, 4, 30, 10);
  // Days, weeks, months and years follow the calendar, not the hours elapsed: 11 hours before
  // 10:00 is already yesterday. 25 days before is Sunday 5 April, 4 weeks back when weeks start on
  // Monday. A time slightly ahead counts as just now, a later one is written as a date.
  const std::pair<double, const char*> hoursAgo[] = {
      {-1, "刚刚"},       {0.01, "刚刚"},      {0.99, "59分钟前"},   {1.5, "1小时前"},    {11, "昨天"},
      {73, "3天前"},      {8 * 24, "上周"},    {25 * 24, "4周前"},   {40 * 24, "上个月"}, {100 * 24, "3个月前"},
      {200 * 24, "去年"}, {5 * 8760, "5年前"}, {-48, "2026年5月2日"}};
  for (const auto& [hours, text] : hoursAgo) {
    EXPECT_EQ(DateTimeExtension::ToFriendlyDateTime(thursday.AddHours(-hours), thursday), text);
  }
  EXPECT_EQ(DateTimeExtension::StartOfWeek(DateTime(2026, 5, 3, 15)), DateTime(2026, 4, 27));
}

TEST_F(Extensions, AShuffleYieldsEachElementOnce) {
  const std::vector source = IEnumerableExtension::RemoveDuplicates(std::vector{1, 2, 3, 2, 4, 5, 6, 7, 8, 1});
  std::vector<int> drawn;
  for (int value : IEnumerableExtension::Shuffle(source)) drawn.push_back(value);
  EXPECT_NE(drawn, source);
  EXPECT_THAT(drawn, testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
  auto withoutGenerator = IEnumerableExtension::Shuffle(source, nullptr);
  // The missing generator is noticed when the iteration begins, not when the shuffle is created.
  EXPECT_THROW(withoutGenerator.begin(), std::invalid_argument);
}

TEST_F(Extensions, FamiliesAreWalkedChildrenFirst) {
  Node* root = Node::Create("root");
  Node *a = Node::Create("A", root), *b = Node::Create("B", a), *c = Node::Create("C", root);
  EXPECT_THAT(TransformExtension::GetDescendants(root), ElementsAre(a, c, b));
  // Leaving out a node leaves out its descendants too, so B is missing as well.
  EXPECT_THAT(TransformExtension::GetDescendantsExcept(root, [a](Node* node) { return node == a; }), ElementsAre(c));
  std::map<Node*, std::string> paths;
  TransformExtension::GetDescendantsAndRelativePaths(root, paths);
  EXPECT_EQ(paths[b], "/A/B");

  root->AddComponent<ParticleEffect>()->loop = true;
  b->AddComponent<ParticleEffect>()->startDelayMultiplier = 2;
  // The delay of 2 on B plus 5 of play; the looping effect on the root does not make the result
  // endless.
  EXPECT_EQ(SceneObjectExtension::GetParticleSystemDuration(root), 7);
}

TEST_F(Extensions, RectanglesArePlacedByTheirEdgesWithoutLosingTheirAnchors) {
  Node* parent = Rects::SetSize(Node::Create("parent"), {400, 200});
  parent->AddComponent<Canvas>();
  Node* child = Rects::SetPivot(Rects::MatchParentSize(Node::Create("child", parent), false), PivotPresets::TopLeft);
  // Each edge sets one axis, so the last of each pair holds: 10 from the right and 10 from the
  // top.
  for (Edge edge : {Edge::Left, Edge::Right, Edge::Bottom, Edge::Top}) {
    Rects::SetInsetAndSizeFromParentEdgeWithCurrentAnchors(child, edge, 10, 100);
    EXPECT_FLOAT_EQ(Rects::GetInsetFromParentEdge(child, parent, edge), 10);
  }
  EXPECT_THAT(child->Size(), IsNear(100, 100));
  EXPECT_THAT(child->AnchorMax() - child->AnchorMin(), IsNear(1, 1));
  // The child now spans x from 90 to 190, so 120 is pixel 30. 500 lies above it, which gives -1.
  EXPECT_THAT(Rects::GetPixelFromWorldPoint(child, {120, 500}), IsNear(30, -1));

  UIUtil::BringAnchorsToRectFor(child);
  // The parent spans -200 to 200 and -100 to 100: (90 + 200) / 400 = 0.725 and (-10 + 100) / 200 =
  // 0.45.
  EXPECT_THAT(child->AnchorMin(), IsNear(0.725, 0.45));
  EXPECT_THAT(Rects::WorldCenter(child), IsNear(140, 40));
  Rects::TryClampPositionToParentBoundary(Rects::SetBottomLeftPosition(child, {0, -300}));
  EXPECT_FLOAT_EQ(Rects::GetInsetFromParentBottomEdge(child, parent), 20);

  UIUtil::GrowSizeDirectionally(parent, Edge::Left, 20);
  // Growing to the left must leave the right edge in place.
  EXPECT_THAT(Rects::GetTopRightWorldCorner(parent), IsNear(200, 100));
}

TEST_F(Extensions, ScreenPointsAndCharactersAreLocated) {
  Node* canvas = Node::Create("canvas");
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<CanvasScaler>()->SetReferenceResolution({540, 1080});
  EXPECT_THAT(PositionConverter::ScreenToUILocalPoint(canvas, {1080, 0}), IsNear(270, -540));

  Node* tip = Rects::SetPivot(Rects::SetSize(Node::Create("tip", canvas), {100, 100}), PivotPresets::BottomLeft);
  Vector2 offset;
  // 980 + 100 ends exactly at the screen's edge of 1080 and still fits. From 1030 it runs 50 over,
  // and -10 is 10 too low, so the offset moves it back by both.
  EXPECT_TRUE(UIUtil::IsInScreenRange(tip, {980, 0}, offset));
  EXPECT_FALSE(UIUtil::IsInScreenRange(tip, {1030, -10}, offset));
  EXPECT_THAT(offset, IsNear(-50, 10));

  Text& text = *tip->AddComponent<Text>();
  text.SetText("云岫");
  const Vector2 corner = UIUtil::GetCharQuadVertsPositionsInObjectSpaceScaledByCanvas(text, 1).value()[1];
  // The canvas is drawn at twice its reference size, so the unscaled corner is halved for the
  // comparison.
  EXPECT_THAT(UIUtil::GetCharQuadVertsInObjectSpaceUnscaledByCanvas(text, 1).value()[1] / 2,
              IsNear(corner.x, corner.y));
  // The text has two characters, so index 2 is past its end and yields no value.
  EXPECT_FALSE(UIUtil::GetCharQuadCenterPositionInWorldSpaceScaledByCanvas(text, 2));
}

}  // namespace
}  // namespace yx
