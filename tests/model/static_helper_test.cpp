/*
 * Checks the StaticHelper functions that turn numbers into text, draw by weight, keep the gameplay
 * clock and tell whether a view is covered. The number tests run a table of inputs against exact
 * strings, so a change in rounding or wording shows up as one failing pair. The clock test works
 * through static state in StaticHelper, and the view test builds a small node tree of its own.
 */
#include "engine/ui/canvas.h"
#include "framework/ui/view/ui_controller.h"
#include "model/model_test.h"

namespace yx {
namespace {

using StaticHelperTest = EngineTest;

// Digits are cut, never rounded: 10'599 is 1.0599 ten-thousands and shows as 1.05. A trailing zero
// is dropped, as in 1.2, and from 100 ten-thousands on no decimals remain, so 1'005'000 shows 100
// and not 100.5.
TEST_F(StaticHelperTest, LargeNumbersAreCutToTenThousands) {
  for (const auto [number, text] : {std::pair<int64_t, const char*>{9999, "9999"},
                                    {10'000, "1万"},
                                    {10'599, "1.05万"},
                                    {11'500, "1.15万"},
                                    {12'000, "1.2万"},
                                    {155'900, "15.5万"},
                                    {1'005'000, "100万"},
                                    {50'000'000'000, "5000000万"},
                                    {1'234'567'891'234, "123456789万"}}) {
    EXPECT_EQ(StaticHelper::ToShowNumber(number), text);
  }
}

// A gap of several empty places is read as a single 零 (10'005), and a leading 一 is left out before
// 十 for 10 to 19 but kept inside 110.
TEST_F(StaticHelperTest, ProseWritesNumbersInChinese) {
  for (const auto [number, text] : {std::pair<int64_t, const char*>{0, "零"},
                                    {2, "二"},
                                    {10, "十"},
                                    {15, "十五"},
                                    {20, "二十"},
                                    {43, "四十三"},
                                    {101, "一百零一"},
                                    {110, "一百一十"},
                                    {1005, "一千零五"},
                                    {10'005, "一万零五"},
                                    {100'000, "十万"},
                                    {120'300, "十二万零三百"},
                                    {100'000'001, "一亿零一"},
                                    {-3, "负三"}}) {
    EXPECT_EQ(StaticHelper::ChineseNumeral(number), text);
  }
  EXPECT_EQ(StaticHelper::ChineseCount(2), "两");
  EXPECT_EQ(StaticHelper::ChineseCount(12), "十二");
  // INT64_MIN has no positive counterpart in 64 bits, so a plain negation would overflow. Only
  // some text is asked for here.
  EXPECT_FALSE(StaticHelper::ChineseNumeral(INT64_MIN).empty());
}

TEST_F(StaticHelperTest, DrawsNeverPickWhatHasNoWeight) {
  // The draw is random, hence the repeats: with weights 0, 2, 0 only index 1 may come up.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(StaticHelper::GetWeightRandomValue({0, 2, 0}), 1);
  EXPECT_EQ(StaticHelper::GetWeightRandomValue({}), 0);
  // With no weight at all the first ID is returned, while an empty list gives -1.
  EXPECT_EQ(StaticHelper::RandomID({{7, 0}, {9, 0}}), 7);
  EXPECT_EQ(StaticHelper::RandomID({}), -1);
}

TEST_F(StaticHelperTest, TheGameplayClockIgnoresTheDeviceAndEndsWithTheLaunch) {
  StaticHelper::serverTimeStamp = 1000;
  platform.SetUtcNow(0);
  Wait(90.5);
  // 1000 plus 90.5 seconds is cut to 1090, whatever the device clock set above says.
  EXPECT_EQ(StaticHelper::GetServerTime(), 1090);
  Relaunch();
  EXPECT_EQ(StaticHelper::GetServerTime(), 0);
}

TEST_F(StaticHelperTest, AClosedViewDoesNotCoverTheOneBelow) {
  Node* parent = Node::Create("views");
  Node* below = Node::Create("below", parent);
  const auto* above = Node::Create("above", parent)->AddComponent<UIController>();
  // An inactive sibling stands last in the tree, yet it must not count as covering the one below.
  Node::Create("inactive", parent, false);
  EXPECT_FALSE(StaticHelper::IsLastChild(below));
  above->canvas->SetEnabled(false);
  EXPECT_TRUE(StaticHelper::IsLastChild(below));
}

}  // namespace
}  // namespace yx
