/*
 * Checks what outlives a single run: achievements with their notices and rewards, and the root
 * awakening bought with points. The first fixture swaps in a small table of five goals, so that
 * every threshold is known. Counters live in the player's data and the manager works from them,
 * which is why tests that set them directly call Initilize afterwards. The last test goes through
 * a real save, a relaunch and a new founding.
 */
#include <gmock/gmock.h>

#include "framework/ui/ui_manager.h"
#include "game/activities/achievements/achievement_manager.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/sect/spirit_roots.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"
#include "support/founding_steps.h"
#include "support/quiet_run_test.h"

namespace yx {
namespace {

using testing::ElementsAre;

UserDataManager& Data() { return UserDataManager::Instance(); }

class Achievements : public QuietRunTest {
 protected:
  Achievements() {
    using enum AchieveConType;
    // For wins and rebirths more is better; for PassGameAge less is, so an age of 90 meets both
    // 100 and 200, and 150 meets 200 alone.
    EditTables().Achievement = {
        {.ID = 1, .Name = "初胜", .AchieveConType = WinTimes, .checkValue = 1, .addStone = 10},
        {.ID = 2, .Name = "再胜", .AchieveConType = WinTimes, .checkValue = 2, .addStone = 700, .addXW = 5},
        {.ID = 3, .Name = "神速", .AchieveConType = PassGameAge, .checkValue = 100, .addFuliProbability = 9},
        {.ID = 4, .Name = "从容", .AchieveConType = PassGameAge, .checkValue = 200, .addFuliProbability = 4},
        {.ID = 5, .Name = "轮回", .AchieveConType = Rebirth, .Type = AchieveType::Collect, .checkValue = 3},
    };
    EditTables().BuildIndexes();
  }
  static AchievementManager& Manager() { return AchievementManager::Instance(); }
};

TEST_F(Achievements, ANoticesCallbackRunsOnceHoweverItCloses) {
  OpenQuietRun();
  int wins = 0, clears = 0, rebirths = 0;
  // Two wins meet both win goals, but one notice appears, for the higher. Its callback opens the
  // next notice from inside the closing of the first.
  Manager().AddWinTimes(2, [&] {
    ++wins;
    Manager().UpdatePassGameAge(150, [&] { ++clears; });
  });
  Until("UIAchieveTipsView");
  EXPECT_TRUE(Shows("达成成就") && Shows("再胜"));
  TapAt(20, 20);
  Until("UIAchieveTipsView");
  EXPECT_TRUE(Shows("从容"));
  EXPECT_EQ(std::pair(wins, clears), std::pair(1, 0));

  // A third notice takes the second one's place, and no button closes it.
  Manager().AddRebirtTimes(3, [&] { ++rebirths; });
  Wait(1);
  // Being replaced does not run the second notice's callback; it waits and runs together with the
  // third's when the view closes.
  EXPECT_EQ(clears + rebirths, 0);
  UIManager::CloseView("UIAchieveTipsView");
  Wait(1);
  EXPECT_EQ(std::tuple(wins, clears, rebirths), std::tuple(1, 1, 1));

  // 180 is no better than 150: no notice opens, the callback runs at once and the record stays.
  Manager().UpdatePassGameAge(180, [&] { ++clears; });
  EXPECT_EQ(clears, 2);
  EXPECT_EQ(Data().achievementData->minPassGameAge, 150);
}

TEST_F(Achievements, TheBestOfEachKindIsPaidBeforeTimeMovesOn) {
  OpenQuietRun([] {
    *Data().achievementData = {.winTimes = 2, .minPassGameAge = 90};
    // The counters must be in place first: the rewards due are worked out from them, and the plots
    // from the rewards.
    Manager().Initilize();
    Manager().MakeUnGetRewardID();
    Manager().GenerateAchievementPlot();
  });
  EXPECT_THAT(Data().achievementData->unGetRewardIDList, ElementsAre(2, 3));
  // The best of each kind counts alone: 9 from the third goal, not 9 + 4.
  EXPECT_EQ(Data().auctionData->fuLiAddProbability, 9);
  const int64_t stones = Sect().stone;
  TapTurn();
  EXPECT_EQ(Rows().front(), "成就再胜奖励，获得灵石x700掌门增加修为: 5");
  EXPECT_EQ(Sect().stone, stones + 700);
  TapTurn();
  // Two rewards take a turn each before the month advances; the third turn starts the first month.
  EXPECT_EQ(Sect().Month, kFirstMonth - 1);
  TapTurn();
  EXPECT_EQ(Sect().Month, kFirstMonth);
  EXPECT_TRUE(Data().achievementData->unGetRewardIDList.empty());
}

TEST_F(Achievements, TheListShowsTheShareAndATapTheProgress) {
  OpenQuietRun([] { *Data().achievementData = {.winTimes = 1, .rebirthTimes = 2}; });
  Manager().Initilize();
  Step("buttonMaster", "UIShowMenpaiView");
  Step("btnAchieve", "UIAchievementView");
  // One win meets the first goal alone: 1 of 5 is 20%.
  EXPECT_TRUE(Shows("你已解锁1/5(20%)"));
  Step("轮回", "UIAchieveTipsView");
  EXPECT_TRUE(Shows("2/3"));
}

TEST_F(Achievements, ABlessingCostsItsPointsWhetherOrNotItTakes) {
  // Two rows make one step: the first is the start, the second the highest level.
  EditTables().RootAwakening.resize(2);
  RootAwakeningDefine& first = EditTables().RootAwakening.front();
  first.Consume = EditTables().RootAwakening.back().Consume = 10;
  EditTables().BuildIndexes();
  BuildRun();
  RootAwakeningData& record = *Data().awakeningData;
  Open("UIRootAwakeningView");
  const struct {
    int points, chance;
    const char* toast;
    // In order: too few points cost nothing, a failure costs 10 (25 - 10 = 15), a success costs 10
    // and raises the level, and at the top nothing is taken.
    int pointsLeft, level;
  } kBlessings[] = {{9, 100, "真元不足", 9, 0},
                    {25, 0, "祝福失败", 15, 0},
                    {10, 100, "恭喜祝福成功", 0, 1},
                    {10, 100, "灵根觉醒已满级", 10, 1}};
  for (const auto& blessing : kBlessings) {
    record.spiritPoint = blessing.points;
    first.Probability = blessing.chance;
    Tap("祝福");
    EXPECT_TRUE(RunUntil([&] { return Shows(blessing.toast); }, 2)) << blessing.toast;
    EXPECT_EQ(record.spiritPoint, blessing.pointsLeft);
    EXPECT_EQ(record.idAwakening, Tables().RootAwakening[blessing.level].ID);
  }
}

using NextRun = GameTest;

TEST_F(NextRun, StartsWithTheAwakeningBoughtAndTheRewardsEarned) {
  LaunchSave({}, [] {
    Sect().IsMasterDead = true;
    Data().awakeningData->spiritPoint = 100'000;
  });
  const AchievementDefine& goal =
      *std::ranges::find(Tables().Achievement, AchieveConType::Rebirth, &AchievementDefine::AchieveConType);
  // Reaching the goal in the old run opens a notice and leaves a reward that the next run has to
  // pay.
  AchievementManager::Instance().AddRebirtTimes(goal.checkValue);
  Until("btnSure");
  Tap("btnSure");
  Until("buttonStrength");
  Tap("buttonStrength");
  Until("UIRootAwakeningView");
  // Certain success, so the awakening level after the relaunch is known.
  StaticHelper::configExcel->RootAwakening.front().Probability = 100;
  Tap("祝福");

  Relaunch();
  UntilLoaded("UIStarView");
  EXPECT_EQ(Data().awakeningData->spiritPoint, 100'000 - Tables().RootAwakening[0].Consume);
  Until("buttonEnter");
  Tap("buttonEnter");
  ConfirmNames(*this);
  PickTalents(*this);
  EXPECT_EQ(Sect().rootAwakeningPerValues, RootBoundsOf(Tables().RootAwakening[1].ID));
  // A reference to the live list, so the loop below sees it become empty when the reward is paid.
  const std::vector<int>& due = Data().achievementData->unGetRewardIDList;
  ASSERT_EQ(due.size(), 1u);
  const AchievementDefine& reward = *Tables().GetAchievementByID(due.front());

  int64_t stonesBefore = 0;
  for (int taps = 0; taps < 100 && !due.empty(); ++taps) {
    // Read afresh before each tap, so the final comparison measures the gain of the tap that paid,
    // whatever earlier plots gave or took.
    stonesBefore = Sect().stone;
    // Presses the first of these that takes taps, which carries the run through notices, questions
    // and plain turns alike; the limit of 100 ends a run that never pays.
    for (const char* button : {"btnSure", "buttonSelector2", "buttonBGMask"}) {
      if (!TakesTaps(button)) continue;
      Tap(button);
      break;
    }
    Wait(1);
  }
  EXPECT_TRUE(Shows(reward.Name));
  EXPECT_EQ(Sect().stone, stonesBefore + reward.addStone);
}

}  // namespace
}  // namespace yx
