/*
 * Plays ordinary turns on the main screen and checks that each tap, held press or automatic step
 * moves time exactly when it should. Plots, tuning and achievements are set up before the run
 * opens, because the run plays from them, and the callback given to it adjusts the sect and the
 * player's data. From then on the tests act through the buttons and read the result from the
 * sect's month, the rows of the log and the views that are open. A waiting question, a pending
 * follow-up or an open dialog holds time back, and much of what is checked here is that such a
 * hold neither gets lost nor lasts too long.
 */
#include <gmock/gmock.h>

#include "engine/core/format.h"
#include "engine/platform/virtual_platform.h"
#include "engine/ui/canvas.h"
#include "engine/widgets/text.h"
#include "framework/ui/ui.h"
#include "game/activities/achievements/achievement_manager.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"
#include "support/quiet_run_test.h"

namespace yx {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using Lifetimes = MainScreenTest;

TEST_F(Lifetimes, TapsPassTwentyYearsAndThenDecadesOfMonths) {
  // The shipped story, but with nothing in it that could end the run.
  for (PlotDefine& plot : EditTables().Plot) {
    if (plot.typeEvent != TypeEvent::SelectAB && plot.typeEvent != TypeEvent::Union) plot.isHaveEvent = false;
  }
  for (PeriodDefine& realm : EditTables().Period) realm.masterChanceDead = 0;
  OpenRun({.year = 0, .stones = 100'000'000}, [] {
    // Keeps old age from ending the run, which goes on for 25 years of months after the founding
    // years.
    Sect().GetMaster()->extraAgeLimit = 1000;
    UserDataManager::Instance().businessMatterData->doTaskExplore = false;
  });
  Time::SetScale(20);
  EXPECT_TRUE(Shows("第0年"));

  std::vector<int> years;
  // Ends at month 300. The limit on taps below turns a game that has stopped moving into a failure
  // instead of an endless loop.
  for (int taps = 0; Sect().Month < 25 * 12; ++taps) {
    ASSERT_LT(taps, 2000) << "time stands still";
    if (Views().front() != "UIMainView") {
      Tap("btnClose");  // An achievement's notice.
      WaitForTurn();
    } else if (Main().IsAwaitingAnswer()) {
      Answer("buttonSelector1");
    } else {
      TapTurn();
    }
    // Notes a year only when it differs from the last one noted, so turns spent on questions or
    // notices within a year add nothing. Year 0, where the run opens, is left out.
    if (Sect().Year > 0 && (years.empty() || years.back() != Sect().Year)) years.push_back(Sect().Year);
  }
  EXPECT_EQ(years.size(), 21u) << "each founding year took a turn of its own";
  // The 300 months come after 20 founding years: 20 + 300 / 12 is year 45, and a remainder of zero
  // means its twelfth month.
  EXPECT_TRUE(Shows("第45年12月"));
  EXPECT_EQ(Sect().countAssignTask, 2);
  EXPECT_GT(Sect().GetMaster()->idPeriod, Tuning().InitPeriod);
}

using Turns = QuietRunTest;

TEST_F(Turns, ATapOnTheSceneryOrTheLogPassesOneMonthAndNoneWhileItRuns) {
  OpenQuietRun();
  Tap("buttonListPlot");
  // Falls into the turn that the tap on the log has just begun, so it must be swallowed; otherwise
  // the month below would be one too high.
  Tap("buttonBGMask");
  WaitForTurn();
  EXPECT_EQ(Sect().Month, kFirstMonth);
  Tap("buttonItem");
  EXPECT_TRUE(Shows("第22年2月"));
}

TEST_F(Turns, AHeldPressPassesMonthsUntilItIsReleasedButADragThroughTheLogPassesNone) {
  OpenQuietRun();
  Hold("buttonListPlot", 5);
  WaitForTurn();
  const int month = Sect().Month;
  // The run opens one month before kFirstMonth, so this asks for at least 12 months in five
  // seconds.
  EXPECT_GE(month, kFirstMonth + 11);
  // Fewer rows than months passed: the log lets go of its oldest rows.
  EXPECT_EQ(Rows().size(), 11u);

  Drag("scrollPlot", 0, -200);
  Wait(1);
  EXPECT_EQ(Sect().Month, month);
}

TEST_F(Turns, AutomaticPlayWaitsForAnswersAndDialogsAndGoesOnAtOnce) {
  // The question falls in the third month, so automatic play has to pass two months by itself
  // before it is stopped. Both options lead to the same follow-up.
  SetPlots({{.ID = 1,
             .month = kFirstMonth + 2,
             .content = {"问"},
             .isHaveEvent = true,
             .listEvent = {2, 2},
             .listSelect = {"甲", "乙"}},
            {.ID = 2, .content = {"答"}, .pid = 1}});
  OpenQuietRun();
  Tap("自动");
  Wait(3);
  EXPECT_EQ(Sect().Month, kFirstMonth + 2);
  Tap("乙");
  Wait(1.5);
  EXPECT_GT(Sect().Month, kFirstMonth + 2);

  ShowPop("提示", "且慢");
  int month = Sect().Month;
  Wait(2);
  EXPECT_EQ(Sect().Month, month);
  Tap("buttonConfirm");
  Wait(1);
  EXPECT_GT(Sect().Month, month) << "a closed dialog must not hold it up";

  Tap("自动");
  // Read again after the switch, since months may have passed since the last reading.
  month = Sect().Month;
  Wait(2);
  EXPECT_EQ(Sect().Month, month);
}

TEST_F(Turns, AnAnswerLeadsThroughItsFollowUpsWhoseEffectsApplyOnce) {
  // The way taken below is 丙 to plot 2, 丁 to plot 3, and from there without a question to plot 4,
  // the only one with effects. Options and follow-ups are matched by position.
  SetPlots({
      {.ID = 1,
       .month = kFirstMonth,
       .content = {"{0}|{1}|{2}|{3}"},
       .isHaveEvent = true,
       .listEvent = {4, 4, 2},
       .listSelect = {"甲", "乙", "丙"}},
      {.ID = 2, .content = {"再问"}, .pid = 1, .isHaveEvent = true, .listEvent = {3, 4}, .listSelect = {"丁", "戊"}},
      {.ID = 3, .content = {"后来"}, .pid = 2, .isHaveEvent = true, .typeEvent = TypeEvent::Union, .listEvent = {4}},
      {.ID = 4, .content = {"结局", "威望+7"}, .pid = 3, .addPretige = 7, .AddFrair = {{Tuning().InitPeriod, 2}}},
  });
  // Leaves the master and one other, so that the disciple named by {3} can only be that one, and
  // the count after the gift is known.
  OpenQuietRun([] { Sect().listFriar = {Sect().GetMaster(), Sect().GetAllFriarNotHaveMaster().front()}; });
  // Put together before the first tap, while the list still holds just these two.
  const std::string names = Format("{0}|{1}|{2}|{3}", Sect().listFriar[0]->name, Sect().NameGuild, Sect().FirstName,
                                   Sect().listFriar[1]->name);
  TapTurn();
  Answer("丙");
  EXPECT_FALSE(TakesTaps("甲"));
  TapTurn();
  Answer("丁");
  // The newest row comes first.
  EXPECT_THAT(Rows(), ElementsAre("后来", "再问", names));

  TapTurn();
  EXPECT_EQ(Sect().Month, kFirstMonth) << "a chain passes no time";
  EXPECT_TRUE(Shows("威望+7"));
  // A quiet run starts with a prestige of 100. Effects applied twice would give 114 here, and 6
  // disciples instead of 2 + 2 below.
  EXPECT_EQ(Sect().prestige, 107);
  EXPECT_EQ(Sect().listFriar.size(), 4u);
  TapTurn();
  EXPECT_EQ(Sect().Month, kFirstMonth + 1);
}

TEST_F(Turns, BrokenPlotsNeverStopTime) {
  const auto broken = [](int id, TypeEvent event, std::vector<int> followUps, std::vector<std::string> options) {
    // Each plot gets a month of its own, from kFirstMonth + 1 to kFirstMonth + 6, so that one
    // broken plot cannot hide another.
    return PlotDefine{.ID = id,
                      .month = kFirstMonth + id,
                      .isHaveEvent = true,
                      .typeEvent = event,
                      .listEvent = followUps,
                      .listSelect = options,
                      .idBattle = -1};
  };
  // In order: two follow-ups for one option, one follow-up for two options, a follow-up that does
  // not exist, a union that leads nowhere, a union that leads to a missing plot, and a battle
  // against a sect with the id -1.
  SetPlots({broken(1, TypeEvent::SelectAB, {1, 1}, {"甲"}), broken(2, TypeEvent::SelectAB, {1}, {"甲", "乙"}),
            broken(3, TypeEvent::SelectAB, {1, 999}, {"甲", "乙"}), broken(4, TypeEvent::Union, {}, {}),
            broken(5, TypeEvent::Union, {999}, {}), broken(6, TypeEvent::Battle, {}, {})});
  EditTuning().monthAssignTask = 1;
  // The monthly task question is due as well but has no options to offer, and must not wait for an
  // answer that cannot be given.
  EditTuning().optionsAssignTask.clear();
  OpenQuietRun();
  for (int taps = 0; taps < 10; ++taps) TapTurn();
  Wait(0.3);
  EXPECT_TRUE(Shows("xinMenID:-1仙门数据异常"));
  TapTurn();
  // Eleven taps for eight months, from kFirstMonth - 1 to kFirstMonth + 7: a broken plot may cost
  // a tap, but never stops the run.
  EXPECT_EQ(Sect().Month, kFirstMonth + 7);
}

TEST_F(Turns, RewardRowsNeitherBuryAQuestionNorCancelWhatIsPending) {
  SetPlots({{.ID = 1,
             .month = kFirstMonth,
             .content = {"问"},
             .isHaveEvent = true,
             .listEvent = {2, 2},
             .listSelect = {"甲", "乙"}},
            {.ID = 2,
             .content = {"且听下回"},
             .pid = 1,
             .isHaveEvent = true,
             .typeEvent = TypeEvent::Union,
             .listEvent = {3}},
            {.ID = 3, .content = {"下回"}, .pid = 2}});
  OpenQuietRun();
  TapTurn();
  // With the question that makes 15 rows, more than the log keeps. The question is the oldest of
  // them and must stay all the same, or the run could never go on.
  for (int i = 0; i < 14; ++i) Await(Main().ContinueRewardPlot("奖"));
  EXPECT_EQ(Rows().size(), 12u);
  // New rows are put on top, so the question has to be scrolled back into view before it can be
  // answered.
  for (int i = 0; i < 2; ++i) Drag("scrollPlot", 0, -400);
  Answer("甲");
  // Now the pending thing is the follow-up of plot 2, which this row must not cancel.
  Await(Main().ContinueRewardPlot("奖"));
  TapTurn();
  EXPECT_THAT(Rows(), Contains("下回"));
}

TEST_F(Turns, AchievementRewardsComeOneATurnBeforeTheFirstMonth) {
  EditTables().Achievement = {{.ID = 1, .Name = "甲", .checkValue = 9, .addStone = 500}};
  // The list was replaced as a whole, so the indexes are rebuilt before anything looks up the new
  // entry.
  EditTables().BuildIndexes();
  OpenRun({.year = 20, .stones = 0}, [] {
    // The unclaimed reward is listed first, and the plot that pays it is generated from that list.
    UserDataManager::Instance().achievementData->unGetRewardIDList = {1};
    AchievementManager::Instance().GenerateAchievementPlot();
  });
  TapTurn();
  EXPECT_EQ(Sect().GetStone(), 500);
  // The reward took the whole turn: the year is still the one the run opened in, and the first
  // month comes with the next tap.
  EXPECT_TRUE(Shows("第20年"));
  EXPECT_THAT(UserDataManager::Instance().achievementData->unGetRewardIDList, IsEmpty());
  TapTurn();
  EXPECT_TRUE(Shows("第21年1月"));
}

TEST_F(Turns, TipsTakeTurnsAndExplainThemselves) {
  OpenQuietRun([] {
    // Sets up both reasons for a tip at once: no stones for the monthly cost, and a master at the
    // top of the highest realm the sect allows. The xw limit is read after the realm is entered,
    // since it belongs to that realm.
    Sect().stone = 0;
    const FriarPtr master = Sect().GetMaster();
    master->EnterPeriod(Sect().GetLimitPeriod());
    master->xw = master->GetLimitUpXW();
  });
  TapTurn();
  Until(Tuning().TipsTitleStoneNotEnoughCost, 3);
  Tap("buttonTips");
  Until("UIStoneNotEnoughCostView");
  EXPECT_TRUE(Shows(std::to_string(Sect().GetMonthStoneCost())));
  Tap("buttonConfirm");
  Until(Tuning().TipsTitlePeriodLimit, 5);
  Tap("buttonTips");
  Until("UIComomPopView");
  EXPECT_TRUE(Shows("无法突破"));
}

TEST_F(Turns, FloatingNumbersWaitUnderADialogAndRiseOnceItCloses) {
  OpenQuietRun();
  Open("UIStoneNotEnoughCostView");
  Main().EnqueueFloatFone({"灵石", 1234});
  // The same half second is allowed under the dialog and after it, so only the dialog can explain
  // the difference.
  Wait(0.5);
  EXPECT_FALSE(Shows("灵石 +1234")) << "drawn over the dialog";
  Tap("buttonConfirm");
  Until("UIMainView");
  Wait(0.5);
  EXPECT_TRUE(Shows("灵石 +1234"));
}

/// Where each floating number that can be seen at all is drawn now, as the boxes of its lines on the screen.
std::vector<Rect> FloatingNumbersShown(const std::vector<std::string>& numbers) {
  std::vector<Rect> shown;
  for (const auto& [graphic, placement] : CanvasElement::PlaceAll()) {
    auto* text = dynamic_cast<Text*>(graphic);
    // Skips graphics that are not text, text that is fully transparent by its own colour or by
    // what it lies in, and text that is none of the numbers asked for.
    if (!text || placement.alpha * text->color.a <= 0 || std::ranges::find(numbers, text->PlainText()) == numbers.end())
      continue;
    std::vector<Rect> quads = text->CharacterQuads();
    if (quads.empty()) continue;
    // Starts from a real quad: an empty box would stretch the result to the screen's corner.
    Rect box = placement.toScreen.Bounds(quads.front());
    for (const Rect& quad : quads) {
      const Rect onScreen = placement.toScreen.Bounds(quad);
      box = Rect::Between({std::min(box.x, onScreen.x), std::min(box.y, onScreen.y)},
                          {std::max(box.Max().x, onScreen.Max().x), std::max(box.Max().y, onScreen.Max().y)});
    }
    shown.push_back(box);
  }
  return shown;
}

TEST_F(Turns, FloatingNumbersThatRiseTogetherNeverOverlap) {
  OpenQuietRun();
  // 灵石 comes twice with different amounts, so that every text is distinct and can be told apart by
  // its content.
  const std::vector<FloatFont> burst = {{"灵石", -173}, {"修为", 11}, {"灵石", 462}, {"聚气丸", 8}, {"筑基丹", 1}};
  std::vector<std::string> numbers;
  for (const FloatFont& number : burst) {
    // The sign is always written, as on the screen: 灵石 -173, 修为 +11.
    numbers.push_back(Format("{} {:+}", number.name, number.value));
    Main().EnqueueFloatFone(number);
  }
  size_t mostAtOnce = 0;
  for (int frame = 0; frame < 3 * VirtualPlatform::kFramesPerSecond; ++frame) {
    RunFrames();
    const std::vector<Rect> shown = FloatingNumbersShown(numbers);
    // Guards against an empty success: numbers shown one after another would never overlap either.
    mostAtOnce = std::max(mostAtOnce, shown.size());
    for (size_t i = 0; i < shown.size(); ++i) {
      for (size_t j = i + 1; j < shown.size(); ++j) {
        ASSERT_TRUE(shown[i].Intersection(shown[j]).IsEmpty()) << "two numbers overlap in frame " << frame;
      }
    }
  }
  EXPECT_EQ(mostAtOnce, burst.size()) << "the numbers did not rise together";
  // Three seconds are enough for all of them to fade, so none may be left behind.
  EXPECT_THAT(FloatingNumbersShown(numbers), IsEmpty());
}

TEST_F(Turns, TheAuctionOpensWithARedrawAndTheBeastNoticeStaysRead) {
  // Both open at 22, the year that the first tap of a quiet run reaches, so that one turn brings
  // the auction and the beast together.
  EditTuning().ageShowAuctionInit = EditTuning().ageShowMonsterInit = {22};
  OpenQuietRun([] { UserDataManager::Instance().auctionData->playTimes = 0; });
  AuctionTreasureData& auction = *UserDataManager::Instance().auctionData;
  EXPECT_FALSE(TakesTaps("btnAuctionHouse"));
  TapTurn();
  // The count was set to 0 above, so 1 shows that opening the house drew its offers once.
  EXPECT_EQ(auction.playTimes, 1);
  ASSERT_FALSE(auction.curAuctionTreasureList.empty());
  auction.curAuctionTreasureList.front().isBought = false;

  Tap("btnMonster");
  Until("buttonConfirm");
  Answer("buttonConfirm");
  TapTurn();
  // The notice was answered before this turn, and a new month must not bring it back.
  EXPECT_FALSE(TakesTaps("btnMonster"));
  EXPECT_FALSE(auction.curAuctionTreasureList.front().isBought) << "an open house keeps its offers";
  Tap("btnAuctionHouse");
  Until("UIAuctionView");
}

TEST_F(Turns, BothChestsPayForAVideoOutOfOneDailyLimit) {
  // One video a day for both chests together, so the first chest uses up what the second would
  // need.
  EditTuning().chestWatchADLimit = 1;
  StaticHelper::isEmptyPackage = true;
  OpenQuietRun([] { Sect().isHaveChest = Sect().isHaveHeavenChest = true; });
  const int64_t cultivation = Sect().GetMaster()->xw;
  Tap("btnChest");
  Until("UIChestVIew");
  Tap("btnPlay");
  Until("UIComomPopView");
  EXPECT_GT(Sect().GetMaster()->xw, cultivation);
  Tap("buttonConfirm");
  Until("btnHeavenChest");
  EXPECT_FALSE(TakesTaps("btnChest"));

  Tap("btnHeavenChest");
  Until("UIHeavenChestView");
  EXPECT_TRUE(Shows("1/1"));
  Tap("btnPlay");
  // At the limit the button must neither pay nor use up the chest.
  EXPECT_TRUE(Sect().isHaveHeavenChest);
  // With the count back at 0 the same button pays, which shows that the limit alone had held it
  // back.
  Sect().SetWatchChestADTimes(0);
  Tap("btnPlay");
  Until("UIComomPopView");
  EXPECT_FALSE(Sect().isHaveHeavenChest);
}

}  // namespace
}  // namespace yx
