/*
 * Drives the developer panel and the demo screens by taps and typed text, then reads the outcome
 * from the toasts and from state the game shares: the sect, the player's data and the tower.
 * OpenPanel gives each panel test a run with an empty treasure list, and Enter pairs a field with
 * the button that reads it. Tests that edit the tables rebuild the indexes before the game looks
 * anything up.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/activities/achievements/achievement_manager.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"
#include "startup/cloud_setup.h"
#include "startup/developer/gm_view.h"
#include "startup/developer/test_task.h"
#include "startup/loader/scene_loading_bar.h"
#include "support/main_screen_test.h"
#include "tower/babel_tower_manager.h"

namespace yx {
namespace {

class DeveloperPanel : public MainScreenTest {
 protected:
  /// As at start-up, the panel opens before the screens that it is used on.
  void OpenPanel() {
    Open("UIGMView");
    OpenRun();
    Sect().listTreasue.clear();
    Tap("buttonOpen");
  }
  void Enter(std::string_view field, std::string_view text, std::string_view button) {
    Type(field, text);
    Tap(button);
  }
};

TEST(DeveloperInput, OnlyARunOfDigitsThatFitsIsANumber) {
  EXPECT_EQ(UIGMView::GetValue("2147483647"), std::numeric_limits<int>::max());
  // The last text is one more than an int can hold; it gives 0 like a malformed one and is not
  // clamped.
  for (const char* text : {"", "-1", "+1", " 1", "1a", "2147483648"}) EXPECT_EQ(UIGMView::GetValue(text), 0) << text;
}

TEST_F(DeveloperPanel, ItsCommandsChangeTheRunWithinItsLimits) {
  OpenPanel();
  Enter("input1", "2000000000", "btn1");
  // The field keeps its text, so this adds 2000000000 again; the sum of 4000000000 would overflow
  // an int, and the points stop at 2147483647.
  Tap("btn1");
  EXPECT_EQ(UserDataManager::Instance().awakeningData->spiritPoint, std::numeric_limits<int>::max());

  const int item = Tables().Treasure.back().ID;
  Tap("btn2");
  EXPECT_TRUE(Shows("宝物ID错误"));
  Wait(2);
  Enter("input2", std::to_string(item), "btn2");
  Wait(2);
  EXPECT_TRUE(Shows("数量无效"));
  Wait(1.1);
  EXPECT_FALSE(Shows("数量无效"));
  Enter("input3", "4", "btn2");
  EXPECT_EQ(FindStack(Sect().listTreasue, item)->Y, 4);

  Sect().listTreasue.clear();
  Tap("fastAddTrea");
  ASSERT_FALSE(Sect().listTreasue.empty());
  for (const SVec2Ptr& stack : Sect().listTreasue) EXPECT_LT(stack->X, 20000);

  // Leaves room for three, so the first tap must stop exactly at the limit and the second finds no
  // place.
  Sect().limitFriar = std::ssize(Sect().listFriar) + 3;
  Tap("fastAddFriar");
  EXPECT_EQ(std::ssize(Sect().listFriar), Sect().limitFriar);
  Tap("fastAddFriar");
  EXPECT_TRUE(Shows("修士已达上限"));

  Step("immediaRollBtn", "UIFinishView");
}

TEST_F(DeveloperPanel, ADrawOverNoItemsDoesNothingAndNoRunTakesNoItems) {
  OpenPanel();
  // The quick draw hands out ids below 20000, so without those rows it has nothing to pick from.
  std::erase_if(EditTables().Treasure, [](const TreasureDefine& row) { return row.ID < 20000; });
  EditTables().BuildIndexes();
  Tap("fastAddTrea");
  EXPECT_TRUE(Sect().listTreasue.empty());
  // The panel outlives the main view and still takes the tap, but refuses to act without it.
  UIManager::CloseView<UIMainView>();
  Tap("fastAddTrea");
  EXPECT_TRUE(Shows("不是在主游戏中设置无效"));
}

TEST_F(DeveloperPanel, ItsRowsChangeTheTowerAndTheAchievements) {
  InstallCloud();
  OpenPanel();
  BabelTowerManager& tower = BabelTowerManager::Instance();
  Enter("inputPower", "2147483647", "btnPower");
  EXPECT_EQ(tower.GetPower(), Tuning().BabelMaxSprite);
  // This field takes a signed amount: from the cap, -2 lowers the power by two, whereas GetValue
  // turns "-1" into 0.
  Enter("inputPower", "-2", "btnPower");
  EXPECT_EQ(tower.GetPower(), Tuning().BabelMaxSprite - 2);

  const auto& own = tower.curBabelTowerData.safeTowerData.emplace();
  const int64_t coin = own.coin;
  Enter("inputCoin", "250", "btnCoin");
  EXPECT_EQ(own.coin, coin + 250);

  // With no achievements in the table, the raised counters can meet no goal and so bring up no
  // notice.
  EditTables().Achievement.clear();
  EditTables().BuildIndexes();
  AchievementManager::Instance().Initilize();
  Enter("inputRebirths", "2", "btnRebirths");
  Enter("inputRecruits", "3", "btnRecruits");
  Enter("inputWins", "4", "btnWins");
  const AchievementData& counters = *UserDataManager::Instance().achievementData;
  EXPECT_EQ(std::tuple(counters.rebirthTimes, counters.recruitDisciplesNum, counters.winTimes), std::tuple(2, 3, 4));
}

using Demos = MainScreenTest;

TEST_F(Demos, TheOverlayCountsFramesAndTheBadgesAddUp) {
  Open("UIDemoView");
  Wait(2.1);
  // The time is 1000 ms over the rate: 1000/60 gives 16.7 and 1000/61 gives 16.4, so one frame
  // more in the measured span still passes.
  EXPECT_THAT(Texts(), testing::Contains(testing::MatchesRegex("(60 FPS 16.7|61 FPS 16.4)ms")));
  Tap("ButtonOpen");
  EXPECT_FALSE(Shows("FPS"));

  const Node* badge = UIManager::GetTopView()->ViewObject->FindDescendant("badgeMain");
  EXPECT_TRUE(badge->IsActive());
  Tap("btnCharacter");
  EXPECT_FALSE(badge->IsActive());
  Tap("btnShop");
  EXPECT_TRUE(badge->IsActive());
  Wait(20);
  Tap("buttonClose");
  Wait(6);
  EXPECT_TRUE(std::ranges::none_of(World::Get().Roots(), [](Node* root) { return root->Name() == "Test1"; }));
}

TEST_F(Demos, TheLoadingBarShowsTheSmallerProgress) {
  Open("UIDemoView");
  RunFrames(2);
  auto& bar = *UIManager::GetTopView()->ViewObject->GetComponentInChildren<UISceneLoadingPreComponent>();
  const Node* foreground = bar.FgProgress->GetNode();
  const float empty = foreground->LocalPosition().x;
  // The bar follows the smaller value unrounded while the text rounds it: 9.6 against 50 moves the
  // bar 9.6% and reads 10%. Above 100 both stop at 100.
  for (const auto& [real, frame, text] : {std::tuple{80.f, 30.f, "30%"}, {9.6f, 50.f, "10%"}, {140.f, 120.f, "100%"}}) {
    bar.OnRealProgress(real);
    bar.OnFrameProgress(frame);
    RunFrames();
    EXPECT_EQ(bar.TextProgress->GetText(), text);
    EXPECT_NEAR((foreground->LocalPosition().x - empty) / foreground->Size().x * 100, std::min({real, frame, 100.f}),
                0.01);
  }
}

TEST_F(Demos, TheTaskGoesThroughEveryWait) {
  InstallCloud();
  StaticHelper::isShowLog = true;
  // Shared with the listener, which is not removed here and could be called after this function's
  // locals are gone.
  const auto log = std::make_shared<std::string>();
  Log::OnLine().AddListener([log](LogLevel, std::string_view line) { *log += line; });
  const Ref task = Node::Create("Task")->AddComponent<TestTask>();
  task->flagSeconds = task->computeSeconds = 0;
  // The reference turns false once the task is destroyed, which is how its end is noticed.
  EXPECT_TRUE(RunUntil([&task] { return !task; }));
  EXPECT_THAT(*log, testing::ContainsRegex("云无心.*70 frames.*its flag.*5050.*fetch: 200.*fetched in time"));
}

}  // namespace
}  // namespace yx
