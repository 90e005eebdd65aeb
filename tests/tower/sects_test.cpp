/*
 * Checks which sect fights for a tower that holds several, how revenges are counted and how often
 * the player is marked online. The fixture sets up the tower once for each case and adds two sects
 * to the list in memory, without an upload, so the cases play on in the same launch. They then go
 * through the screens by button, where a number such as #3 picks the third of that name.
 */
#include "engine/core/format.h"
#include "framework/core/json_mapper.h"
#include "localcloud/database.h"
#include "tower/tower_test.h"

namespace yx {
namespace {

/// A tower of three sects, the strongest in the middle.
class TowerSectsTest : public TowerTest {
 protected:
  TowerSectsTest() {
    FoundTower("八个字的通天宝塔");
    // The copies get the ids 2 and 3, as the list grows from one sect to three. With the strongest
    // second, a choice by strength cannot be mistaken for taking the first or the last.
    for (const auto& [name, force] : {std::pair{"太上无极逍遥剑宗", 9'876'000'000'000}, {"小宗", 500'000'000'000}}) {
      const auto sect = std::make_shared<MenPaiSoarData>(*Sects()[0]);
      sect->id = static_cast<int>(Sects().size()) + 1;
      sect->fixedData.menpaiName = name;
      SetForce(*sect, force);
      Sects().push_back(sect);
    }
  }
};

TEST_F(TowerSectsTest, TheStrongestSectAttacksUntilAnotherIsPicked) {
  for (RobotDefine& robot : EditTables().Robot) robot.define = 0;
  // The third sect is badly hurt, so the list shows its time to recover, yet it can still be
  // picked and sent to attack.
  Sects()[2]->UpdateState(web::stateMenpai::injuredHard);
  OpenWheel();
  EXPECT_TRUE(Shows("太上无极逍遥剑宗"));
  Step("btnAttackTeam", "UITowerMenPaiView");
  EXPECT_TRUE(Shows("m恢复"));
  Step("btnSelect#3", "btnAttackTeam");
  EXPECT_TRUE(Shows("小宗"));
  Spin(SeekingKarma::Attack);
  Reach("btnClick");
  Step("btnClick", "UITowerBattleResultView");
  EXPECT_TRUE(Shows("我方门派: 小宗"));
  Step("buttonConfirm", "btnAttackTeam");

  Step("btnReturn", "btnBuild");
  EXPECT_THAT(Views(), testing::Not(testing::Contains("UISeekingKarmaView")));
  Step("btnSeeking", "btnMasterRoom");
  Step("btnMasterRoom", "buttonBabel");
  EXPECT_THAT(Views(), testing::Not(testing::Contains("UIBabelTowerTopInfoView")));
}

TEST_F(TowerSectsTest, APickThatFallsBeforeAGodGivesWayToTheStrongest) {
  // With a force of 0 the picked sect is sure to lose its fight against the god.
  SetForce(*Sects()[2], 0);
  BuildTo(Manager().towerMaxLvl);
  Step("buttonBabel", "btnEnter");
  Step("btnEnter", "UIEnterWorldChallengeView");
  Step("buttonSure", "btnSelect");
  Step("btnSelect", "UITowerMenPaiView");
  Step("btnSelect#3", "btnChallenge");
  EXPECT_TRUE(Shows("小宗"));
  Step("btnChallenge", "buttonSure");
  EXPECT_TRUE(Shows("战斗失败"));
  Step("buttonSure", "btnChallenge");
  EXPECT_TRUE(Shows("太上无极逍遥剑宗"));
  // The first god is still the one to beat, as a lost fight does not move the challenge on.
  EXPECT_TRUE(Shows(Tables().Gods[0].name));
}

TEST_F(TowerSectsTest, ARevengeFarDownTheListIsCountedOnItsOwnRecordAndOnlyIfFought) {
  BabelTowerData& tower = Manager().curBabelTowerData;
  for (int i = 1; i <= 30; ++i) {
    tower.attackInfos.push_back({.index = i,
                                 .id = StaticHelper::uid,
                                 .icon = Tower().icon,
                                 .name = Format("来犯的第{0}座塔", i),
                                 .time = StaticHelper::GetServerTime(),
                                 .result = "失败，通天币减少: 400，通天塔等级降低: 1"});
  }
  // The cloud keeps each of them, whose revenges it counts.
  for (const web::AttackInfo& attack : tower.attackInfos) {
    cloud->GetBackend().Store().Run("INSERT INTO tower_attacks VALUES (?1, ?2, ?3, ?1, 0, '')",
                                    {StaticHelper::uid, attack.index, JsonMapper::ToJson(attack)});
  }
  bool isNew = false;
  tower.local->InitAttackRevengeRecordList(tower.attackInfos, isNew);
  // Lists the attacks whose revenge has been used up, which is when the times left on their record
  // reach 0.
  const auto spent = [&] {
    std::vector<int64_t> attacks;
    for (const web::AttackInfo& attack : tower.attackInfos) {
      if (tower.local->GetAttackRevengeRecord(attack.index)->times == 0) attacks.push_back(attack.index);
    }
    return attacks;
  };
  Step("buttonBabel", "btnAttackRecord");
  Step("btnAttackRecord", "btnRevenge");
  for (int i = 0; i < 20; ++i) Drag("uiTowerRevengeScrollView", 0, -500);
  Wait(2);
  // With n such buttons in reach the last is btnRevenge#n. That number is a place on the screen,
  // while the record behind it must be the one with index 30.
  const std::string last = Format("btnRevenge#{0}", std::ranges::count(Buttons(), "btnRevenge", &Reachable::name));
  // Without the fetch no fight can start, so the failed try must not use up the revenge.
  cloud->Fail("GetAllTowerData");
  Tap(last);
  EXPECT_TRUE(RunUntil([this] { return Shows("复仇失败"); }));
  EXPECT_THAT(spent(), testing::IsEmpty());

  cloud->Heal();
  Step(last, "UITowerBattleResultView");
  EXPECT_THAT(spent(), testing::ElementsAre(30));
}

TEST_F(TowerSectsTest, ThePlayerIsMarkedOnlineEveryQuarterOfAnHour) {
  const size_t marks = cloud->Calls("SetUserOnLine").size();
  // One second more than the 900 of a quarter of an hour. The wait after it runs the frames in
  // which the game can notice the time.
  platform.Stall(901);
  Wait(1);
  EXPECT_EQ(cloud->Calls("SetUserOnLine").size(), marks + 1);
}

}  // namespace
}  // namespace yx
