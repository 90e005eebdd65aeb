#include "engine/ui/canvas.h"
#include "framework/ui/view/ui_controller.h"
#include "model/model_test.h"

namespace yx {
namespace {

using StaticHelperTest = EngineTest;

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

TEST_F(StaticHelperTest, DrawsNeverPickWhatHasNoWeight) {
  for (int i = 0; i < 50; ++i) EXPECT_EQ(StaticHelper::GetWeightRandomValue({0, 2, 0}), 1);
  EXPECT_EQ(StaticHelper::GetWeightRandomValue({}), 0);
  EXPECT_EQ(StaticHelper::RandomID({{7, 0}, {9, 0}}), 7);
  EXPECT_EQ(StaticHelper::RandomID({}), -1);
}

TEST_F(StaticHelperTest, TheGameplayClockIgnoresTheDeviceAndEndsWithTheLaunch) {
  StaticHelper::serverTimeStamp = 1000;
  platform.SetUtcNow(0);
  Wait(90.5);
  EXPECT_EQ(StaticHelper::GetServerTime(), 1090);
  Relaunch();
  EXPECT_EQ(StaticHelper::GetServerTime(), 0);
}

TEST_F(StaticHelperTest, AClosedViewDoesNotCoverTheOneBelow) {
  Node* parent = Node::Create("views");
  Node* below = Node::Create("below", parent);
  const auto* above = Node::Create("above", parent)->AddComponent<UIController>();
  Node::Create("inactive", parent, false);
  EXPECT_FALSE(StaticHelper::IsLastChild(below));
  above->canvas->SetEnabled(false);
  EXPECT_TRUE(StaticHelper::IsLastChild(below));
}

}  // namespace
}  // namespace yx
