/*
 * Plays the last stretch of a tower's life through the screen: building to the top, the fights of
 * the soar and the rankings, against a scripted cloud. The fixture founds a tower with one strong
 * sect, and the tests tap from view to view, comparing the texts shown with the manager's state.
 * The fights open only at the highest level, so a test either buys each level or lets
 * EnterAtTheTop raise the tower without coins.
 */
#include "cloud/protocol/web_game_records.h"
#include "tower/sects/tower_men_pai_view.h"
#include "tower/tower_test.h"

namespace yx {
namespace {

class TowerSoarTest : public TowerTest {
 protected:
  TowerSoarTest() {
    FoundTower();
    // Two gods make the climb two fights: the first win brings up Gods[1], the second ends in the
    // soar. The cut comes after FoundTower, which launches the game.
    EditTables().Gods.resize(2);
  }

  void EnterAtTheTop() {
    BuildTo(Manager().towerMaxLvl);
    Step("buttonBabel", "btnBuild");
  }

  void Knock() {
    Step("btnEnter", "UIEnterWorldChallengeView");
    Step("buttonSure", "btnChallenge");
  }

  void UntilShown(std::string_view text) {
    ASSERT_TRUE(RunUntil([&] { return Shows(text); }, 5)) << text;
  }
};

TEST_F(TowerSoarTest, ATowerIsBuiltToTheTopAndSoarsIntoTheRankings) {
  Step("buttonBabel", "btnBuild");
  Tap("btnBuild");
  UntilShown("通天币不足");
  int cost = 0;
  // The top level's own price is left out, as nothing is built from there: with a top of 4, rows 1
  // to 3 pay for the three taps below, and the coin ends at 0.
  for (const BabelTowerDefine& level : Tables().BabelTower)
    cost += level.ID < Manager().towerMaxLvl ? level.SpendCoin : 0;
  Await(Manager().AddCoin(cost));
  for (int level = 1; level < Manager().towerMaxLvl; ++level) {
    EXPECT_FALSE(TakesTaps("btnEnter"));
    Step("btnBuild", "btnBuild");
    Wait(0.2);  // For the notice of an achievement to come up.
  }
  EXPECT_EQ(Tower().lvl, Manager().towerMaxLvl);
  EXPECT_EQ(Tower().coin, 0);
  Step("btnFengShen", "UIFengShenView");
  Tap("closeBtn");

  Knock();
  Step("btnChallenge", "buttonSure");
  Step("buttonSure", "btnChallenge");
  EXPECT_TRUE(Shows(Tables().Gods[1].name));
  Step("btnChallenge", "buttonSure");
  Tap("buttonSure");
  Reach("buttonClose");
  EXPECT_TRUE(Shows("飞升成功"));
  Step("buttonClose", "btnBuild");
  EXPECT_FALSE(TakesTaps("btnEnter"));

  Step("btnFengShen", "UIFengShenView");
  UntilShown("武力：");
  Tap("速度榜");
  UntilShown("速度：");
  // Answered from what the view opened above has fetched, so the count below stays at two.
  EXPECT_EQ(Await(Manager().GetRankData(ShowRankType::Force))->myOrder, 1);
  EXPECT_EQ(cloud->Calls("GetForceRankData").size(), 2u) << "once before the soar and once after";

  platform.Stall(StaticHelper::gameSettingData->rankLastDay * BabelTowerManager::oneDaySeconds);
  RunFrames();
  EXPECT_TRUE(Manager().CheckIsCanSoar());
}

TEST_F(TowerSoarTest, TheTopBarLeavesWithAScreenThatOutlivedTheTower) {
  Step("buttonBabel", "btnBuild");
  Tap("btnClose");
  // Opened with no wait after the tap that closes the tower.
  UIManager::ShowView<UITowerMenPaiView>({.showMenpaiType = ShowMenpaiType::Show});
  Until("closeBtn");
  Tap("closeBtn");
  Wait(1);
  EXPECT_THAT(Views(), testing::ElementsAre("UIMainView"));
}

TEST_F(TowerSoarTest, AFailedSoarCostsLevelsOnceAndEndsEvenByTheCloseButton) {
  EditTuning().enterWorldFailPunishment = {2, 2};
  SetForce(*Sects()[0], 0);
  EnterAtTheTop();
  Knock();
  Step("btnChallenge", "buttonClose");
  Step("buttonClose", "btnSelect");
  EXPECT_TRUE(Shows("濒死"));
  Step("btnSelect", "UITowerMenPaiView");
  Tap("出战");
  UntilShown("濒死门派无法跟八方诸神战斗");
  Step("closeBtn", "btnFail");
  Step("btnFail", "UIComomSelectView");
  Step("buttonConfirm", "buttonSure");
  // Leaving by this button instead of buttonSure has to end the soar as well.
  Tap("buttonClose");
  Reach("btnBuild");

  Restart();
  // Two levels and not four: the lost fight and the giving up after it are punished once.
  EXPECT_EQ(Tower().lvl, Manager().towerMaxLvl - 2);
  EXPECT_EQ(Sects()[0]->state, web::stateMenpai::frequentDeath);
}

TEST_F(TowerSoarTest, RankingsSurviveLateRepliesFailuresAndMissingSettings) {
  StaticHelper::gameSettingData = nullptr;
  EnterAtTheTop();
  EXPECT_FALSE(TakesTaps("btnEnter"));
  const std::string row = R"({"name":"高不可攀的八字塔","icon":"emblems/carp","lvl":20,"data":"1772424000"})";
  const std::string rows = row + "," + row + "," + row + "," + row;
  cloud->AnswerOlderFunction("GetForceRankData",
                             R"({"myOrder":12,"myRank":)" + row + R"(,"rankDataList":[)" + rows + "]}");
  cloud->Slow("GetForceRankData", 2);
  cloud->Fail("GetTimeRankData");
  Step("btnFengShen", "速度榜");
  Tap("速度榜");
  // Outlasts the delay of 2, so the force rows arrive while the speed list is open and must not
  // fill it.
  Wait(3);
  EXPECT_FALSE(Shows("高不可攀"));
  EXPECT_FALSE(Shows("有效时间"));
  Tap("武力榜");
  UntilShown("高不可攀");
  Tap("速度榜");
  Wait(1);
  EXPECT_FALSE(Shows("高不可攀"));
}

}  // namespace
}  // namespace yx
