#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <tuple>

#include "cloud/resend/retransmission_helper.h"
#include "engine/core/log.h"
#include "engine/platform/disk.h"
#include "engine/platform/files.h"
#include "framework/ui/ui.h"
#include "game/model/player/record_store.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"
#include "game/sim/main_screen/main_view.h"
#include "game/sim/run/finish_view.h"
#include "startup/saves/save_failure_notice.h"
#include "support/file_size_limit.h"
#include "support/founding_steps.h"
#include "support/game_test.h"

namespace yx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Runs that begin at the launch of the whole game.
class RunContinuity : public GameTest {
 protected:
  static UserDataManager& User() { return UserDataManager::Instance(); }
  static UIMainView& Main() { return *UIManager::GetSingletonView<UIMainView>(); }
  static VerticalDefine& EditTuning() { return StaticHelper::configExcel->Vertical.front(); }

  /// Leaves the story its questions, but nothing that could end the run or open a notice.
  static void TameTables() {
    Config& tables = *StaticHelper::configExcel;
    for (PlotDefine& plot : tables.Plot) plot.isHaveEvent = plot.isHaveEvent && plot.typeEvent == TypeEvent::SelectAB;
    for (PeriodDefine& realm : tables.Period) realm.masterChanceDead = 0;
    for (AchievementDefine& goal : tables.Achievement) goal.isGet = true;
    EditTuning().monthSettlement = 0;
  }

  /// Taps time along, giving every question its first answer, until the condition holds.
  void PlayUntil(const std::function<bool()>& isReached) {
    for (int taps = 0; !isReached(); ++taps) {
      ASSERT_LT(taps, 1000) << "time stands still";
      Tap(Main().IsAwaitingAnswer() && TakesTaps("buttonSelector1") ? "buttonSelector1" : "buttonBGMask");
      Wait(0.4);
    }
  }

  /// From a late save, plays on to the task question of a month after the save point, and gives the saved month.
  int ReachATaskQuestion() {
    LaunchSave({.year = 30, .month = 12});
    const int saved = Sect().Month;
    TameTables();
    EditTuning().monthAssignTask = 1;
    PlayUntil([] { return !Main().isAssignTaskFinish; });
    return saved;
  }

  /// Takes from every turn all that would make it wait for the player.
  static void MakeTurnsPlain() {
    TameTables();
    for (PlotDefine& plot : StaticHelper::configExcel->Plot) plot.isHaveEvent = false;
    VerticalDefine& tuning = EditTuning();
    tuning.monthMemberMeeting = tuning.monthAssignTask = tuning.monthExpeditionOut = 0;
    tuning.ageShowGuaJiADInit = {};
    Sect().iMasterBreakSelect = 2;  // The master has put off his breakthrough.
  }

  /// Passes plain months, and dismisses the common pop-up whenever it comes. Gives how often it came.
  int PassPlainMonths(int count) {
    int popUps = 0;
    for (const int until = Sect().Month + count; Sect().Month < until || !Main().isCanClick;) {
      if (TakesTaps("UIComomPopView")) {
        ++popUps;
        EXPECT_TRUE(Shows("存档失败：磁盘已满")) << testing::PrintToString(Texts());
        Tap("buttonConfirm");
        Wait(1);
      }
      if (Sect().Month < until && TakesTaps("buttonBGMask")) Tap("buttonBGMask");
      EXPECT_TRUE(RunUntil([this] { return Main().isCanClick || TakesTaps("UIComomPopView"); }, 10));
    }
    return popUps;
  }

  /// What a player sees of a run at a glance.
  static auto Glance() {
    return std::tuple(Sect().Month, Sect().stone, Sect().listFriar.size(), Sect().GetMaster()->name);
  }

  /// The records' folder turns into a file, which nothing can be written into, until it is repaired.
  void BreakTheRecordsFolder() {
    std::filesystem::rename(DataFolder() / "UserData", DataFolder() / "aside");
    ASSERT_TRUE(WriteFileAtomically(DataFolder() / "UserData", "in the way"));
  }
  void RepairTheRecordsFolder() {
    std::filesystem::remove(DataFolder() / "UserData");
    std::filesystem::rename(DataFolder() / "aside", DataFolder() / "UserData");
  }

  void FoundNewSect() {
    UntilLoaded("UIStarView");
    Until("buttonEnter");
    Tap("buttonEnter");
    ConfirmNames(*this);
    PickTalents(*this);
  }
};

TEST_F(RunContinuity, ARestartContinuesFromTheLastSavePoint) {
  LaunchToTitle();
  TameTables();
  EditTuning().mainUISaveDataInterval = 1;
  FoundNewSect();
  const std::string master = Sect().GetMaster()->name;
  PlayUntil([] { return Sect().Month == 29; });
  EXPECT_TRUE(Shows("第23年5月"));

  Relaunch();
  UntilLoaded("UIMainView");
  EXPECT_TRUE(Shows("第22年12月"));
  EXPECT_TRUE(Shows(master));
  TameTables();
  PlayUntil([] { return Sect().Month > 24; });
  EXPECT_TRUE(Shows("第23年1月"));
}

// Its name and talents were chosen, and its first answer may wait: the founding is not asked for again.
TEST_F(RunContinuity, ASectIsKeptFromItsFounding) {
  const std::pair<const char*, std::function<void()>> ends[] = {
      {"a kill", [] {}},
      {"the window's close button at the first question",
       [this] {
         PlayUntil([] { return Main().IsAwaitingAnswer() || Sect().Year > 0; });
         CloseWindow();
       }},
  };
  for (const auto& [end, close] : ends) {
    SCOPED_TRACE(end);
    EngineTest::Quit();
    std::filesystem::remove_all(DataFolder());
    std::filesystem::create_directories(DataFolder());
    EngineTest::Relaunch();
    LaunchToTitle();
    FoundNewSect();
    UntilLoaded("UIMainView");
    const std::string name = Sect().NameGuild, master = Sect().GetMaster()->name;
    const std::vector<int> talents = Sect().listTalent;
    close();

    Relaunch();
    UntilLoaded();
    EXPECT_THAT(Views(), ElementsAre("UIMainView"));
    EXPECT_EQ(Sect().NameGuild, name);
    EXPECT_EQ(Sect().GetMaster()->name, master);
    EXPECT_EQ(Sect().listTalent, talents);
  }
}

TEST_F(RunContinuity, QuittingKeepsTheMonthsPlayedSinceTheLastSavePoint) {
  const std::pair<const char*, std::function<void()>> quits[] = {
      {"the window's close button", [this] { CloseWindow(); }},
      {"the upload pop-up's button",
       [this] {
         ShowPop("数据上传", "通天塔核心数据上传成功，需要重新进入游戏", RetransmissionHelper::QuitGameAction);
         Until("UIComomPopView");
         Tap("buttonConfirm");
         RunUntil([this] { return engine->IsQuitting(); });
       }},
  };
  for (const auto& [way, quit] : quits) {
    SCOPED_TRACE(way);
    LaunchSave({.year = 30, .month = 12});
    MakeTurnsPlain();
    const int saved = Sect().Month;
    PassPlainMonths(5);
    ASSERT_EQ(Sect().Month, saved + 5) << "no save point came";
    const auto played = Glance();
    quit();
    ASSERT_TRUE(engine->IsQuitting());

    Relaunch();
    UntilLoaded("UIMainView");
    EXPECT_EQ(Glance(), played);
    EXPECT_TRUE(Shows(UIMainView::DateText()));
  }
}

TEST_F(RunContinuity, AQuitInTheMiddleOfATurnLetsItEndAndKeepsIt) {
  LaunchSave({.year = 30, .month = 12});
  MakeTurnsPlain();
  Tap("buttonBGMask");
  ASSERT_FALSE(Main().isCanClick) << "the turn runs";
  const int month = Sect().Month;
  CloseWindow();
  ASSERT_TRUE(engine->IsQuitting());

  Relaunch();
  UntilLoaded("UIMainView");
  EXPECT_EQ(Sect().Month, month);
}

// A battle on the world map kills the master at once, and his succession is settled when its result screen closes.
TEST_F(RunContinuity, AQuitBeforeADeadMastersSuccessionKeepsTheLastSavePoint) {
  LaunchSave({.year = 30, .month = 12});
  MakeTurnsPlain();
  const int saved = Sect().Month;
  PassPlainMonths(3);
  const std::string master = Sect().GetMaster()->name;
  Sect().RemoveFriar(Sect().GetMaster());
  CloseWindow();
  ASSERT_TRUE(engine->IsQuitting());

  Relaunch();
  UntilLoaded();
  EXPECT_THAT(Views(), ElementsAre("UIMainView")) << "the run is not lost";
  EXPECT_EQ(Sect().Month, saved);
  ASSERT_NE(Sect().GetMaster(), nullptr);
  EXPECT_EQ(Sect().GetMaster()->name, master);
}

TEST_F(RunContinuity, AQuitWhileAQuestionWaitsKeepsTheLastSavePoint) {
  const int saved = ReachATaskQuestion();
  ASSERT_GT(Sect().Month, saved);
  CloseWindow();
  ASSERT_TRUE(engine->IsQuitting());

  Relaunch();
  UntilLoaded("UIMainView");
  EXPECT_EQ(Sect().Month, saved);
}

TEST_F(RunContinuity, AFullDiskIsToldOnceAndTheEarlierSaveSurvives) {
  LaunchSave({.year = 30, .month = 12});
  MakeTurnsPlain();
  const int saved = Sect().Month;
  {
    const FileSizeLimit full(0);
    // Across two save points.
    EXPECT_EQ(PassPlainMonths(25), 1);
    EXPECT_EQ(Sect().Month, saved + 25) << "play goes on";
    Quit();
  }
  Relaunch();
  UntilLoaded("UIMainView");
  EXPECT_EQ(Sect().Month, saved);

  MakeTurnsPlain();
  EXPECT_EQ(PassPlainMonths(12), 0) << "the next save point is written";
  Quit();
  Relaunch();
  UntilLoaded("UIMainView");
  EXPECT_EQ(Sect().Month, saved + 12);
}

// A player who taps through the months would close the word unread with a tap meant for the next month.
TEST_F(RunContinuity, AFullDisksWarningStaysUntilItsButtonAndComesAgainAfterAWhile) {
  LaunchSave({.year = 30, .month = 12});
  MakeTurnsPlain();
  const FileSizeLimit full(0);
  for (int taps = 0; !TakesTaps("UIComomPopView"); ++taps) {
    ASSERT_LT(taps, 100) << "no save point came";
    if (TakesTaps("buttonBGMask")) Tap("buttonBGMask");
    Wait(0.15);
  }
  const int month = Sect().Month;
  // Where the player taps the months, below the pop-up.
  const Vector2 screen = platform.screenSize;
  for (int tap = 0; tap < 10; ++tap) {
    TapAt(screen.x / 2, screen.y * 0.9f);
    Wait(0.15);
  }
  EXPECT_TRUE(Shows("存档失败：磁盘已满")) << "ten taps later";
  EXPECT_EQ(Sect().Month, month) << "the taps reach no month";
  Tap("buttonConfirm");
  Wait(1);
  EXPECT_THAT(Views(), ElementsAre("UIMainView"));

  EXPECT_EQ(PassPlainMonths(24), 0) << "not at every save point";
  platform.Stall(SaveFailureNotice::kRetellAfterSeconds);
  RunFrames(2);
  EXPECT_EQ(PassPlainMonths(12), 1) << "told again while the saves fail";
  Quit();
}

TEST_F(RunContinuity, ARebirthDuringAnUnansweredOfferLeavesNothingOfTheOldRun) {
  ReachATaskQuestion();
  Main().Ui().listFriarBusiness = Sect().listFriar;

  Tap("buttonSettings");
  Until("buttonReborn");
  Tap("buttonReborn");
  Until("UIComomSelectView");
  Tap("buttonConfirm");
  Until("buttonOnce");
  // Kept for reuse however long the way back takes, so that the next run gets this very screen.
  Main().Ui().cacheWhenClosed = true;
  const Ref<UIMainView> oldScreen = &Main();
  Tap("buttonOnce");
  FoundNewSect();
  Wait(2);

  ASSERT_EQ(&Main(), oldScreen.Get());
  EXPECT_TRUE(Shows("第0年"));
  EXPECT_EQ(Main().Ui().transContentPlot->GetComponentInChildren<Button>(), nullptr) << "the log is empty";
  EXPECT_THAT(Main().Ui().listFriarBusiness, IsEmpty());
  PlayUntil([] { return Sect().Year == 3; });
  EXPECT_THAT(Views(), ElementsAre("UIMainView"));
}

TEST_F(RunContinuity, TheYearsEndSavePointHoldsTheTwelfthMonthWithItsEffects) {
  LaunchSave({.year = 30, .month = 11});
  MakeTurnsPlain();
  EditTuning().mainUISaveDataInterval = 1;
  PassPlainMonths(1);
  ASSERT_EQ(Sect().Month % 12, 0);
  const auto played = Glance();

  Relaunch();  // As a kill would, with no quit.
  UntilLoaded("UIMainView");
  EXPECT_EQ(Glance(), played);
  MakeTurnsPlain();
  PassPlainMonths(1);
  EXPECT_EQ(Sect().Month, std::get<0>(played) + 1) << "the next tap goes on to the month after it";
}

// Played again, a month could escape a death that it holds; and the end would be told, and paid, twice.
TEST_F(RunContinuity, ARunClosedOnItsEndStaysEndedAndIsPaidOnce) {
  struct Case {
    const char* end;
    std::function<std::string()> reach;  ///< Ends the run, and gives what its finish screen says.
    const char* closedOn;                ///< The view on which the game is closed.
  };
  const auto outlive = [this] {
    EditTuning().maxTime = 30;
    Tap("buttonBGMask");
    Until("UIComomPopView");
    EXPECT_TRUE(Shows(Tuning().timeOverTitle));
    return std::string("万象更新，天地重开。");
  };
  const auto dieWithoutHeir = [this] {
    Sect().prestige = 0;
    Main().CurrPlotDefine = PlotDefine{.content = {"掌门陨落"}, .isHaveEvent = true, .typeEvent = TypeEvent::Dead};
    Tap("buttonBGMask");
    Until("UIComomPopView");
    EXPECT_TRUE(Shows("继任掌门失败"));
    return std::string("掌门陨落");
  };
  const Case cases[] = {
      {"the time limit, on its word", outlive, "UIComomPopView"},
      {"the time limit",
       [&] {
         const std::string reason = outlive();
         Tap("buttonConfirm");
         return reason;
       },
       "UIFinishView"},
      {"a life ended from the settings",
       [this] {
         Tap("buttonSettings");
         Until("buttonReborn");
         Tap("buttonReborn");
         Until("UIComomSelectView");
         EXPECT_TRUE(Shows("无法反悔"));
         Tap("buttonConfirm");
         return Tuning().contentManualReborn;
       },
       "UIFinishView"},
      {"a death without an heir, on its word", dieWithoutHeir, "UIComomPopView"},
      {"a death without an heir",
       [&] {
         const std::string reason = dieWithoutHeir();
         Tap("buttonConfirm");
         return reason;
       },
       "UIFinishView"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.end);
    LaunchSave({.year = 30, .month = 11}, [] { User().awakeningData->spiritPoint = 100; });
    MakeTurnsPlain();
    EditTuning().mainUISaveDataInterval = 1;
    PassPlainMonths(2);  // Past the year's save point, which the end must not fall back to.
    const std::string reason = each.reach();
    Until(each.closedOn);
    const int last = Sect().Month;
    const int points = UIFinishView::GetZhenyuan();
    CloseWindow();
    ASSERT_TRUE(engine->IsQuitting());

    for (int launch = 0; launch < 2; ++launch) {
      Relaunch();
      UntilLoaded("UIMainView");
      Until("UIFinishView");
      EXPECT_TRUE(Shows(reason));
      EXPECT_TRUE(Shows(std::to_string(points)));
      EXPECT_EQ(Sect().Month, last) << "no month follows the last one";
      EXPECT_EQ(User().awakeningData->spiritPoint, 100) << "nothing is paid before it is taken";
      MakeTurnsPlain();
      if (TakesTaps("buttonBGMask")) Tap("buttonBGMask");
      Wait(1);
      EXPECT_EQ(Sect().Month, last);
      CloseWindow();
    }
    Relaunch();
    UntilLoaded("UIMainView");
    Until("buttonOnce");
    Tap("buttonOnce");
    Wait(1);
    if (TakesTaps("确定")) Tap("确定");  // The first rebirth's achievement.
    UntilLoaded("UIStarView");
    EXPECT_EQ(User().awakeningData->spiritPoint, 100 + points);
    Relaunch();
    UntilLoaded("UIStarView");
    Wait(2);
    EXPECT_THAT(Views(), testing::Not(testing::Contains("UIFinishView")));
    EXPECT_EQ(User().awakeningData->spiritPoint, 100 + points) << "paid once";
    Quit();
  }
}

// The player may play on in a run won by conquest, and a launch may come between.
TEST_F(RunContinuity, AWonRunClosedOnItsEndMayStillBePlayedOn) {
  LaunchSave({.year = 30, .month = 12});
  MakeTurnsPlain();
  const int last = Sect().Month;
  UIManager::ShowView<UIFinishView>({.reasonDead = "四海归一"});
  Until("UIFinishView");
  UIManager::GetSingletonView<UIFinishView>()->ShowContinue();
  CloseWindow();

  Relaunch();
  UntilLoaded("UIMainView");
  Until("buttonContinue");
  EXPECT_TRUE(Shows("四海归一"));
  Tap("buttonContinue");
  Wait(1);
  MakeTurnsPlain();
  PassPlainMonths(1);
  EXPECT_EQ(Sect().Month, last + 1) << "the run goes on";
  CloseWindow();
  Relaunch();
  UntilLoaded("UIMainView");
  Wait(2);
  EXPECT_THAT(Views(), ElementsAre("UIMainView"));
  EXPECT_EQ(Sect().Month, last + 1);
}

TEST_F(RunContinuity, AQuitThatCannotKeepTheRunIsLoggedAndToldAtTheNextLaunch) {
  const TemporaryFolder spare;
  platform.spareFolder = spare.Path() / "yunxiu";
  LaunchSave({.year = 30, .month = 12});
  MakeTurnsPlain();
  const int saved = Sect().Month;
  PassPlainMonths(5);
  const std::string lost = UIMainView::DateText();
  // The records' folder turns into a file, which nothing can be written into.
  const std::filesystem::path folder = DataFolder() / "UserData", aside = spare.Path() / "aside";
  std::filesystem::rename(folder, aside);
  ASSERT_TRUE(WriteFileAtomically(folder, "in the way"));
  std::vector<std::string> lines;
  Log::OnLine().AddListener([&lines](LogLevel, std::string_view line) { lines.emplace_back(line); });
  CloseWindow();
  Log::OnLine().RemoveAllListeners();
  ASSERT_TRUE(engine->IsQuitting());
  EXPECT_THAT(lines, testing::Not(testing::Contains(testing::HasSubstr("The run is kept as the game quits"))));
  EXPECT_THAT(lines, testing::Contains(testing::HasSubstr("The run could not be kept as the game quits")));

  std::filesystem::remove(folder);
  std::filesystem::rename(aside, folder);
  Relaunch();
  UntilLoaded("UIMainView");
  EXPECT_EQ(Sect().Month, saved);
  Until("UIComomPopView");
  EXPECT_TRUE(Shows("进度未能保存"));
  EXPECT_TRUE(Shows("第31年1月至" + lost + "的进度没有保住")) << "from the last kept save to the month closed on";
  TapAt(platform.screenSize.x / 2, platform.screenSize.y * 0.9f);  // Meant for the months.
  Wait(1);
  EXPECT_TRUE(Shows("进度未能保存")) << "the word stays until it is read";
  Tap("buttonConfirm");
  Wait(1);

  Relaunch();
  UntilLoaded("UIMainView");
  Wait(2);
  EXPECT_FALSE(Shows("进度未能保存")) << "it is told once";
}

// A year's end that failed lost its months too: the word names them all, and not the month after the one closed on.
TEST_F(RunContinuity, TheWordOfAnUnkeptQuitNamesEveryMonthSinceTheLastKeptSave) {
  const TemporaryFolder spare;
  platform.spareFolder = spare.Path() / "yunxiu";
  LaunchSave({.year = 30, .month = 12});
  MakeTurnsPlain();
  const int saved = Sect().Month;
  {
    const FileSizeLimit full(0);
    EXPECT_EQ(PassPlainMonths(14), 1) << "the year's end failed";
  }
  ASSERT_EQ(UIMainView::DateText(), "第32年2月");
  BreakTheRecordsFolder();
  CloseWindow();
  ASSERT_TRUE(engine->IsQuitting());
  RepairTheRecordsFolder();

  Relaunch();
  UntilLoaded("UIMainView");
  EXPECT_EQ(Sect().Month, saved);
  Until("UIComomPopView");
  EXPECT_TRUE(Shows("第31年1月至第32年2月的进度没有保住")) << testing::PrintToString(Texts());
}

// The note lies in the state folder, which every data folder shares, beside the notes of the others.
TEST_F(RunContinuity, TheWordOfAnUnkeptQuitIsToldOnlyByItsOwnFolderAndRun) {
  const TemporaryFolder spare, other;
  platform.spareFolder = spare.Path() / "yunxiu";
  LaunchSave({.year = 30, .month = 12});
  MakeTurnsPlain();
  PassPlainMonths(2);
  BreakTheRecordsFolder();
  CloseWindow();
  ASSERT_TRUE(engine->IsQuitting());
  RepairTheRecordsFolder();

  const std::filesystem::path own = platform.dataFolder;
  for (const std::filesystem::path& folder : {other.Path(), own}) {
    // Another data folder; then this one, played afresh.
    EngineTest::Quit();
    WriteSave(folder, {.year = 40, .month = 12}, [] { Sect().UID = 4242; });
    platform.dataFolder = folder;
    Relaunch();
    UntilLoaded("UIMainView");
    Wait(2);
    EXPECT_FALSE(Shows("进度未能保存")) << folder;
  }
}

// The disk may be full, or the folders take no new file, when the game closes: the word keeps its room from the launch.
TEST_F(RunContinuity, TheWordOfAnUnkeptQuitNeedsNoNewFile) {
  const TemporaryFolder spare;
  platform.spareFolder = spare.Path() / "yunxiu";
  LaunchSave({.year = 30, .month = 12});
  MakeTurnsPlain();
  PassPlainMonths(2);
  const std::string lost = UIMainView::DateText();
  BreakTheRecordsFolder();
  std::filesystem::create_directories(platform.spareFolder);
  // Each new file is first written beside its place, where a folder now stands.
  for (const std::filesystem::path& folder : {platform.spareFolder, DataFolder()}) {
    for (const std::filesystem::directory_entry& file : std::filesystem::directory_iterator(folder)) {
      std::filesystem::create_directory(Disk::StagingPath(file.path().string()));
    }
    std::filesystem::create_directory(Disk::StagingPath((folder / "unkept-quit").string()));
  }
  CloseWindow();
  ASSERT_TRUE(engine->IsQuitting());
  RepairTheRecordsFolder();

  Relaunch();
  UntilLoaded("UIMainView");
  Until("UIComomPopView");
  EXPECT_TRUE(Shows("进度未能保存"));
  EXPECT_TRUE(Shows(lost));
}

// Nothing was ever saved there, so there is no earlier save to speak of; and the first failure comes before the
// founding, whose screens the word would stand over.
TEST_F(RunContinuity, AFolderNeverPlayedOnAFullDiskIsToldOnceTheRunBeginsThatItsPlayCannotBeKept) {
  const FileSizeLimit full(0);
  Launch();
  PassFirstLaunch();
  UntilLoaded("UIStarView");
  EXPECT_FALSE(Shows("存档失败"));
  FoundNewSect();
  UntilLoaded("UIMainView");
  Until("UIComomPopView");
  EXPECT_TRUE(Shows("存档失败：磁盘已满，存档没能写下。这一局可以照常游玩，但进度无法保存"));
  EXPECT_FALSE(Shows("上一次成功的存档"));
  Tap("buttonConfirm");
  Wait(1);
  EXPECT_THAT(Views(), ElementsAre("UIMainView"));
}

TEST_F(RunContinuity, ADataFolderDeletedDuringPlayIsWrittenWholeAtTheNextSavePoint) {
  LaunchSave({.year = 30, .month = 12}, [] { User().awakeningData->spiritPoint = 777; });
  MakeTurnsPlain();
  std::filesystem::remove_all(DataFolder());
  PassPlainMonths(12);
  for (const char* name :
       {StaticHelper::NewAwakeningData, StaticHelper::AchievementData, StaticHelper::BabelTowerData,
        StaticHelper::BusinessMatterData, StaticHelper::GameSettingUserData, StaticHelper::RetransmissionData,
        UserDataManager::kAuctionRecord, UserDataManager::kSectRecord}) {
    EXPECT_TRUE(std::filesystem::exists(RecordStore().GetFullPath(name))) << name;
  }
  const auto played = Glance();

  Relaunch();
  UntilLoaded("UIMainView");
  EXPECT_EQ(Glance(), played);
  EXPECT_EQ(User().awakeningData->spiritPoint, 777);
}

TEST_F(RunContinuity, TheOverviewsAutomationSwitchesAreKeptAtOnceAndTheRunAtItsSavePoint) {
  LaunchSave({.year = 30, .month = 12});
  MakeTurnsPlain();
  const int saved = Sect().Month;
  PassPlainMonths(3);
  Tap("buttonMaster");
  Until("UIShowMenpaiView");
  Tap("buttonMemberMeetingAuto");
  Tap("buttonTaskAuto");
  ASSERT_TRUE(Sect().isAutoMemberMeetingSelected && Sect().isAutoAssignTaskSelected);
  Wait(2);

  Relaunch();  // As a kill would, with no quit.
  UntilLoaded("UIMainView");
  EXPECT_EQ(Sect().Month, saved);
  EXPECT_TRUE(Sect().isAutoMemberMeetingSelected);
  EXPECT_TRUE(Sect().isAutoAssignTaskSelected);
}

TEST_F(RunContinuity, AnOlderCloudCopyNeverReplacesTheSectOnTheDevice) {
  LaunchSave({.year = 30, .month = 12}, [] { User().awakeningData->spiritPoint = 777; });
  // The launch has sent its copy to the cloud; two save points come after it.
  Wait(2);
  MakeTurnsPlain();
  PassPlainMonths(24);
  const auto played = Glance();
  Quit();
  for (const std::string name : {"", "_Backup_", "_New_"}) {
    std::filesystem::remove(DataFolder() / "UserData" / (name + StaticHelper::NewAwakeningData));
  }

  Relaunch();
  UntilLoaded("UIMainView");
  EXPECT_EQ(Glance(), played);
  EXPECT_EQ(User().awakeningData->spiritPoint, 777) << "what the device lacks comes from the cloud";
}

TEST_F(RunContinuity, ACodeWaitsUntilTheQuestionIsAnswered) {
  const int saved = ReachATaskQuestion();
  ASSERT_GT(Sect().Month, saved);
  const auto redeem = [this] {
    Tap("buttonSettings");
    Until("SettingView");
    Type("inputRedeemCode", "YUNXIU");
    Tap("buttonUseCode");
    Wait(0.5);
  };
  redeem();
  EXPECT_TRUE(Shows("请先处理完眼前的事，再来兑换"));
  EXPECT_FALSE(TakesTaps("UIRewardBarView"));

  Relaunch();  // As a kill would, with no quit.
  UntilLoaded("UIMainView");
  EXPECT_EQ(Sect().Month, saved) << "the month comes back with its question";
  const int64_t stones = Sect().stone;
  redeem();
  Until("UIRewardBarView");
  EXPECT_GT(Sect().stone, stones) << "the code's gift was kept for this";
  const int64_t given = Sect().stone;
  Relaunch();
  UntilLoaded("UIMainView");
  EXPECT_EQ(Sect().stone, given);
}

}  // namespace
}  // namespace yx
