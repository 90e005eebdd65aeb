/*
 * Spins the tower's wheel and checks what each outcome costs and wins, on the screen, in the
 * manager and in the cloud's store. Spin fixes the outcome by leaving weight on one row alone, and
 * sets the power to kPower first, so the results can be told in advance. Many tests then quit,
 * relaunch and compare, because a launch fetches the tower anew and shows whether a gain really
 * outlived a failed upload, a lost store or a clock set back. A relaunch leaves the wheel's
 * screen, so OpenWheel has to come before the next spin.
 */
#include "tower/seek/seeking_karma_view.h"
#include "tower/tower_test.h"

namespace yx {
namespace {

using web::stateMenpai;

class TowerWheelTest : public TowerTest {
 protected:
  TowerWheelTest() {
    FoundTower();
    EditTuning().SeekingEachSpend = 1;
    EditTuning().menpaiBattleCoinFactor = EditTuning().menpaiRobCoinFactor = 100;
    // Robots hold less than the 400 that a full victory takes, so gains stop at 250, and with no
    // formations the attacks get through.
    SetRobots(250, 0);
    OpenWheel();
  }

  static void SetRobots(int coin, int formations) {
    for (RobotDefine& robot : EditTables().Robot) {
      robot.coin = coin;
      robot.define = formations;
    }
  }

  /// The label of the slot that stands highest, under the pointer.
  static std::string LabelAtPointer() {
    // Needs the wheel's view to be open and to hold at least one prize, since the greatest of an
    // empty range is undefined.
    const auto& prizes = UIManager::GetSingletonView<UISeekingKarmaView>()->Ui().prizesRect;
    return std::ranges::max(prizes, {}, [](const ItemSeekPrize* prize) { return prize->GetNode()->WorldPosition().y; })
        ->txtPrize->GetText();
  }
};

TEST_F(TowerWheelTest, TheWheelStopsOnEachOutcomeThatItGrants) {
  // Runs over a copy, as Spin rewrites the weights in the table itself.
  for (const SeekingDefine& outcome : std::vector(Tables().Seeking)) {
    SCOPED_TRACE(outcome.Desc);
    SafeTowerData expected = Tower();
    // Spin starts from 5 and SeekingEachSpend is 1, so 4 is left; a row that gives 2 power would
    // end at 6.
    int power = kPower - 1;
    Spin(outcome);
    // Spin returns as soon as the power changes, so this also holds the game to paying only once
    // the wheel has come to rest.
    EXPECT_EQ(LabelAtPointer(), outcome.Desc);
    switch (outcome.SeekingKarma) {
      case SeekingKarma::AddCoin:
        expected.coin += outcome.EffValue;
        break;
      case SeekingKarma::AddSprite:
        power += outcome.EffValue;
        break;
      case SeekingKarma::Define:
        ++expected.define;
        break;
      case SeekingKarma::Attack:
        Reach("btnClick");
        Step("btnClick", "UITowerBattleResultView");
        EXPECT_TRUE(Shows("完胜"));
        Tap("buttonConfirm");
        expected.coin += 250;  // Four hundred, but for what the robot has.
        break;
      case SeekingKarma::Steal:
        Reach("btnClick");
        // SetRobots made the robots equally rich, so the third card holds 250 like the others, and
        // the robbery takes it all.
        Step("btnClick#3", "btnAttackTeam");
        expected.coin += 250;
        break;
      default:
        break;
    }
    Reach("btnAttackTeam");
    EXPECT_EQ(Manager().GetPower(), power);
    // Reads the player's own tower the way an opponent's is read, from the cloud, so a gain that
    // stayed on the device would show up here.
    const auto stored = Await(BabelTowerManager::GetEnemyBabelTowerData(StaticHelper::uid))->towerData;
    EXPECT_EQ(stored->coin, expected.coin);
    EXPECT_EQ(stored->define, expected.define);
  }
}

TEST_F(TowerWheelTest, ARobotsFormationStopsAnAttackUnreported) {
  SetRobots(250, 1);
  Spin(SeekingKarma::Attack);
  Step("btnClick", "UITowerBattleResultView");
  EXPECT_THAT(cloud->Requests("Report"), testing::IsEmpty());
  EXPECT_EQ(Tower().coin, 0);
}

TEST_F(TowerWheelTest, AFailedReportTakesEverythingBack) {
  // A sect this weak would lose the attack and come out hurt, so finding it fit below proves that
  // the injury was taken back too.
  SetForce(*Sects()[0], 1);
  cloud->Fail("functions/Report");
  for (const SeekingKarma kind : {SeekingKarma::Attack, SeekingKarma::Steal}) {
    // Returns once the point is spent; the 5 expected below is therefore a refund and not a spin
    // that never began.
    Spin(kind);
    Step("btnClick", "btnAttackTeam");
    EXPECT_EQ(Manager().GetPower(), kPower);
    EXPECT_EQ(Tower().coin, 0);
    EXPECT_EQ(Sects()[0]->state, stateMenpai::fit);
  }
  EXPECT_EQ(cloud->Requests("functions/Report").size(), 2u);
}

TEST_F(TowerWheelTest, CoinWonWhileTheTowersUploadFailsIsSentBeforeTheTowerIsFetchedAgain) {
  const auto spin = [this] {
    const int before = Tower().coin;
    Spin(SeekingKarma::AddCoin);
    EXPECT_GT(Tower().coin, before);
    return Tower().coin;
  };
  const auto relaunch = [this] {
    Quit();
    // Installs a new transport: failures set before it are gone, and its calls are counted from
    // this launch on.
    Restart();
    OpenWheel();
  };
  cloud->Fail("functions/UpdateBabelTower");
  const int won = spin();
  relaunch();
  EXPECT_EQ(Tower().coin, won) << "the cloud's older copy took its place";

  // An upload that arrives after one that failed carries all, and nothing older is sent after it.
  cloud->Fail("functions/UpdateBabelTower");
  spin();
  cloud->Heal();
  const int wonAgain = spin();
  relaunch();
  EXPECT_EQ(Tower().coin, wonAgain);
  EXPECT_FALSE(UserDataManager::Instance().babelTowerDataLocal->unsentTower);
  EXPECT_TRUE(cloud->Calls("UpdateBabelTower").empty()) << "the launch had nothing to send first";
}

// The backend inside the game keeps its store in the data folder, and one deleted in play takes the tower along. What
// the device sends first then makes a tower of no sects, which the device enters again with them.
TEST_F(TowerWheelTest, ATowerLostWithItsBackendIsEnteredAgainWithTheCoinThatItsLastUploadCarried) {
  // Copied as text, because each launch below replaces the sects.
  const std::vector<std::string> sects = {Sects()[0]->fixedData.menpaiName};
  // The device holds the tower that a launch fetched.
  Quit();
  Restart();
  OpenWheel();
  cloud->Fail("functions/UpdateBabelTower");
  Spin(SeekingKarma::AddCoin);
  const int won = Tower().coin;
  std::filesystem::remove_all(platform.dataFolder);
  // Puts the device's records back, the waiting upload among them, but not the backend's store,
  // which went with the folder.
  ASSERT_TRUE(UserDataManager::Instance().WriteAllRecords());
  Quit();

  Restart();
  ASSERT_TRUE(Manager().IsUnlock()) << "the tower stands while its uploads wait";
  EXPECT_EQ(Tower().coin, won);
  ASSERT_TRUE(RunUntil([this] { return Shows("通天塔核心数据上传成功"); }, 30));
  // The first launch could show the tower from the device's records alone; this second one shows
  // that the cloud has it again.
  Restart();
  ASSERT_TRUE(Manager().IsUnlock()) << "the tower is lost";
  EXPECT_EQ(Tower().coin, won);
  ASSERT_EQ(Sects().size(), 1u);
  EXPECT_EQ(Sects()[0]->fixedData.menpaiName, sects[0]);
}

// The backend inside the game keeps its store in the data folder, which a player may delete in play; the records come
// back at the next save point. What the cloud last took of the tower, sects and wheel's gains, is entered again.
TEST_F(TowerWheelTest, WhatTheWheelWonComesBackWhenTheBackendLosesTheTowerThatTookIt) {
  for (const bool isFetchedFirst : {true, false}) {
    SCOPED_TRACE(isFetchedFirst ? "a launch had fetched the tower" : "the tower was founded in the launch");
    if (isFetchedFirst) {
      Restart();
    } else {
      Quit();
      std::filesystem::remove_all(platform.dataFolder);
      std::filesystem::create_directories(platform.dataFolder);
      FoundTower("朝露塔");
    }
    OpenWheel();
    const std::string sect = Sects()[0]->fixedData.menpaiName;
    Spin(SeekingKarma::AddCoin);
    // Unlike in the test before, both uploads succeed, so nothing is waiting when the store is
    // lost, and the device must enter again what had already been taken.
    Spin(SeekingKarma::Define);
    ASSERT_TRUE(RunUntil([this] { return Shows("护山大阵+1"); })) << "the upload has ended";
    // A copy, since the launches below replace what Tower() refers to.
    const SafeTowerData won = Tower();
    ASSERT_GT(won.coin, 0);
    ASSERT_EQ(won.define, 1);
    std::filesystem::remove_all(platform.dataFolder);
    ASSERT_TRUE(UserDataManager::Instance().WriteAllRecords());
    Quit();

    Restart();
    ASSERT_TRUE(Manager().IsUnlock()) << "the tower stands while its uploads wait";
    EXPECT_EQ(Tower().coin, won.coin);
    EXPECT_EQ(Tower().define, 1);
    ASSERT_TRUE(RunUntil([this] { return Shows("通天塔核心数据上传成功"); }, 30));
    Restart();
    ASSERT_TRUE(Manager().IsUnlock()) << "the tower is lost";
    EXPECT_EQ(Tower().name, won.name);
    EXPECT_EQ(Tower().coin, won.coin);
    EXPECT_EQ(Tower().define, 1);
    ASSERT_EQ(Sects().size(), 1u);
    EXPECT_EQ(Sects()[0]->fixedData.menpaiName, sect);
  }
}

// Two uploads of the tower are under way; the older one's reply comes last. The later carries all that the older did.
TEST_F(TowerWheelTest, AnOlderUploadOfTheTowerThatEndsLastUndoesNothingOfTheNewer) {
  using Failure = ScriptedTransport::Failure;
  for (const bool isOlderTaken : {false, true}) {
    SCOPED_TRACE(isOlderTaken ? "the older is taken, the newer finds no cloud" : "the older finds no cloud");
    Restart();
    // Set before the older upload starts and lifted by Heal once it is under way, so the older
    // keeps its delay and its failure while the newer is sent without them. From 0 coins the older
    // carries 100 and the newer 200, and 200 must be there after the relaunch whichever of them
    // failed.
    if (!isOlderTaken) cloud->Fail("functions/UpdateBabelTower", Failure::NoConnection, 1);
    cloud->Slow("functions/UpdateBabelTower", 5);
    Tower().coin += 100;
    Task<> older = Manager().UpdateBabelTowerToServer();
    RunFrames();
    cloud->Heal();
    if (isOlderTaken) cloud->Fail("functions/UpdateBabelTower", Failure::NoConnection, 1);
    Tower().coin += 100;
    const int newer = Tower().coin;
    Await(Manager().UpdateBabelTowerToServer());
    ASSERT_FALSE(older.IsDone());
    Await(std::move(older));
    // Counted before the relaunch: one call for each upload, with no retry between them.
    EXPECT_EQ(cloud->Calls("UpdateBabelTower").size(), 2u);
    Quit();
    Restart();
    EXPECT_EQ(Tower().coin, newer);
  }
}

TEST_F(TowerWheelTest, StrangeOpponentsAreShownSafelyAndCostNothing) {
  // Neither opponent has a tower in the store. The first brings markup in its name, a path that
  // climbs out of its folder and a negative level; the second lacks an icon and coins and stands
  // at level 999.
  cloud->AnswerOlderFunction("SeekMatchUser", R"({"towerDataList":[
      {"userId":"gone","towerData":{"name":"<size=900>塔","icon":"../../save","lvl":-4}},
      {"userId":"other","towerData":{"name":"塔","lvl":999}}]})");
  Spin(SeekingKarma::Attack);
  Reach("btnClick");
  // The tag has to appear as plain text and not set the size.
  EXPECT_TRUE(Shows("size=900"));
  Step("btnClick", "btnAttackTeam");
  EXPECT_EQ(Manager().GetPower(), kPower);
}

TEST_F(TowerWheelTest, PowerComesBackWithTimeAndByALimitedNumberOfVideos) {
  EditTuning().SpriteRecoverInterval = 100;
  EditTuning().SeekingADLimit = 1;
  Manager().SetPower(0);
  platform.Stall(290);
  RunFrames(2);
  EXPECT_EQ(Manager().GetPower(), 2);
  // 290 holds two whole periods of 100, and the 90 left over are not counted: the third point is a
  // full 100 away, not 10.
  EXPECT_NEAR(Manager().GetRecoverNeedTime(), 100, 1);

  // An interval of 0 stops recovery with time, so from here only a video brings power back.
  EditTuning().SpriteRecoverInterval = 0;
  Manager().SetPower(0);
  Tap("btnSeeking");
  EXPECT_TRUE(RunUntil([] { return Manager().PowerIsMax(); }));
  Manager().SetPower(0);
  Reach("btnAttackTeam");
  Tap("btnSeeking");
  EXPECT_TRUE(RunUntil([this] { return Shows("体力不足"); }, 1));
  // A day later a video may be watched again, while the power itself still stands at 0.
  platform.Stall(BabelTowerManager::oneDaySeconds);
  RunFrames(2);
  EXPECT_EQ(Manager().GetPower(), 0);
  EXPECT_TRUE(Manager().IsCanWatchPowerAD());
}

// A clock set back puts the start of the power point and of the sect's injury ahead of it. Each counts from when the
// launch first saw it so, and the stored times stay until the point comes and the injury heals.
TEST_F(TowerWheelTest, CountdownsAfterTheClockWentBackRunNoLongerThanTheirPeriods) {
  // 94 minutes, longer than the power's period of 6 and shorter than the injury's 360. Counted
  // from the stored times, the point would take 100 minutes and the injury 7h34m; the screens must
  // say about 6 minutes and 06h00m.
  constexpr int kBack = 94 * 60;
  Sects()[0]->UpdateState(stateMenpai::injuredLight);
  Await(Manager().UpLoadAllMenpaiState());
  Manager().SetPower(0);
  const int powerStart = UserDataManager::Instance().babelTowerDataLocal->powerUpdateTime;
  Quit();
  // Moved while the game is not running, so that the new launch is the first to see the earlier
  // time.
  platform.SetUtcNow(platform.UtcNowMilliseconds() - kBack * 1000);
  Restart();
  ASSERT_GT(powerStart, StaticHelper::GetServerTime());
  const int interval = Tuning().SpriteRecoverInterval;
  // The pattern below relies on this value: 360 seconds read as 06m00s, or 05m and some seconds a
  // moment later.
  ASSERT_EQ(interval, 360);
  OpenWheel();
  EXPECT_THAT(Texts(), testing::Contains(testing::MatchesRegex("0[56]m[0-9][0-9]s  体力\\+1")));
  EXPECT_LE(Manager().GetRecoverNeedTime(), interval);
  Step("btnAttackTeam", "UITowerMenPaiView");
  EXPECT_TRUE(Shows("轻伤"));
  EXPECT_TRUE(Shows("06h00m恢复"));
  EXPECT_EQ(UserDataManager::Instance().babelTowerDataLocal->powerUpdateTime, powerStart);

  platform.Stall(interval);
  RunFrames(2);
  EXPECT_EQ(Manager().GetPower(), 1);
  EXPECT_NEAR(Manager().GetRecoverNeedTime(), interval, 1) << "the next point takes a whole period from now";
  const int left = Sects()[0]->UpdateStateByTime();
  // Counted in minutes: the stall of 360 seconds takes off 6, so at most 354 remain.
  EXPECT_LE(left, 360 - interval / 60);
  EXPECT_GT(left, 300);
  EXPECT_EQ(Sects()[0]->state, stateMenpai::injuredLight);
  platform.Stall(StaticHelper::recoverTimeMinute * 60);
  RunFrames(2);
  EXPECT_LE(Sects()[0]->UpdateStateByTime(), 0);
  EXPECT_EQ(Sects()[0]->state, stateMenpai::fit);
}

TEST_F(TowerWheelTest, ForceAndWealthDecideWhatIsWon) {
  using enum MenpaiBattleResult;
  using enum stateMenpai;
  EditTuning().pecentNoHurtRadio = 3;
  EditTuning().towerBattleFactors = {1, 0.5f, 0.25f, 0.1f};
  const struct {
    int64_t force;
    stateMenpai state;
    MenpaiBattleResult result;
    stateMenpai attacker, defender;
  } kAgainstSixty[] = {{180, fit, AbsoluteWin, fit, frequentDeath},
                       {179, fit, greatWin, injuredLight, injuredHard},
                       {120, injuredLight, NormalWin, injuredLight, injuredLight},
                       {59, fit, Fail, injuredLight, injuredLight},
                       {30, fit, Fail, injuredHard, injuredLight},
                       {20, fit, Fail, frequentDeath, fit}};
  // 180 is exactly three times 60 and wins without harm, while 179 already costs a light injury.
  // 59 falls just short and loses, and the loser's harm grows as its force drops, until at 20, a
  // third of 60, it is near death and the defender stays fit.
  for (const auto& fight : kAgainstSixty) {
    SCOPED_TRACE(fight.force);
    MenPaiSoarData attacker{.state = fight.state}, defender;
    SetForce(attacker, fight.force);
    SetForce(defender, 60);
    const auto outcome = BabelTowerManager::HandleBattleMenpai(attacker, defender);
    EXPECT_EQ(outcome.attacker.result, fight.result);
    EXPECT_EQ(outcome.attacker.newState, fight.attacker);
    EXPECT_EQ(outcome.defender.newState, fight.defender);
  }

  const std::vector<web::TowerSeekData> offered = {
      {"a", web::TowerData{.coin = 900}}, {"b", web::TowerData{.coin = 500}}, {"c", web::TowerData{.coin = 20}}};
  // The richest of those offered yields most and is alone marked isMax. The poorest still yields
  // 100 though it holds 20, and is left with 0, not with -80.
  for (const auto [pick, gain, left] : {std::array{0, 300, 600}, {1, 200, 300}, {2, 100, 0}}) {
    // Copied because GetRobCoin takes the coins out of the victim, while the next pick needs the
    // offer unchanged.
    web::TowerSeekData victim = offered[pick];
    const auto take = Manager().GetRobCoin(victim, offered);
    EXPECT_EQ(take.gain, gain);
    EXPECT_EQ(take.isMax, pick == 0);
    EXPECT_EQ(victim.towerData->coin, left);
  }
}

}  // namespace
}  // namespace yx
