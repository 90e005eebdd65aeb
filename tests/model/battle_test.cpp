/*
 * Fights battles between a squad and a made-up rival sect through
 * StaticHelper::HandleZhenFaBattle, then looks at what the fight left behind: losses, wounds,
 * loot, floating texts and the posted event. The fixture's Fight builds the rival with a chosen
 * strength, so a test sets the ratio of the two sides directly. Squads are passed by reference and
 * the sect's own list changes with them, so later steps in a test build on earlier fights.
 */
#include "engine/core/format.h"
#include "game/model/helper/battle_analytics.h"
#include "model/model_test.h"

namespace yx {
namespace {

using testing::ElementsAre;
using enum StaticHelper::BattleResult;

struct BattleLog : IBattleAnalytics {
  void PostBattleEvent(const std::string& reason, const std::string& combatId, int64_t own, int64_t enemy,
                       const std::string& result) override {
    last = Format("{} {} {} {} {}", reason, combatId, own, enemy, result);
  }
  std::string last;
};

class BattleTest : public SectTest {
 protected:
  // log is declared further down, but its initializer runs before this body, so the static
  // receives a live object.
  BattleTest() { StaticHelper::battleAnalytics = log; }

  StaticHelper::BattleInfo Fight(FriarList& squad, int64_t strength, int enemies = 1,
                                 const ZhenFaDefine* formation = nullptr,
                                 const std::vector<Vec3>& robGet = {{kSword, 2, 100}}) {
    const MenPaiPtr enemy = UserDataManager::MakeMenPai({{kQi1, enemies}});
    enemy->idMenPai = 1;
    // Overwrites the strength that came with the disciples, so the number of enemies and their
    // strength can be varied apart from each other.
    enemy->totalfightValue = strength;
    return StaticHelper::HandleZhenFaBattle(formation, StaticHelper::eTypeBattle::Explore, *enemy, 1, robGet, squad,
                                            loot);
  }

  std::shared_ptr<BattleLog> log = std::make_shared<BattleLog>();
  std::vector<Vec2> loot;
};

TEST_F(BattleTest, TheOutcomeFollowsTheRatioOfStrengths) {
  struct Case {
    int enemy;
    StaticHelper::BattleResult result;
    int hurtMonths;
    const char* posted;
  };
  // Against a squad of 900, an enemy of 300 is exactly three times weaker and still an unhurt win,
  // and 301 is just past that. Equal strength still wins, with a wound of three months; one point
  // more loses.
  for (const Case& c : {Case{300, NoHurtWin, 0, "无伤胜利"},
                        {301, NormalWin, 0, "胜利"},
                        {900, NormalWin, 3, "胜利"},
                        {901, Fail, 0, "失败"}}) {
    SCOPED_TRACE(c.enemy);
    const FriarPtr friar = Recruit(900, kQi1, TypeTask::TaskExplore);
    AddToStack(friar->listTreasure, kCharm, 1);
    FriarList squad = {friar};
    // Empties the store before each fight; otherwise swords from the previous win would be counted
    // again.
    sect.listTreasue.clear();
    EXPECT_EQ(Fight(squad, c.enemy).result, c.result);
    const bool won = c.result != Fail;
    EXPECT_EQ(InStore(kSword), won ? 2 : 0);
    // Recruit put him last in the list, so a different last member means that he fell.
    EXPECT_EQ(sect.listFriar.back() == friar, won);
    EXPECT_EQ(friar->listTreasure.empty(), won);
    EXPECT_EQ(friar->hurtStatusLastTime, c.hurtMonths);
    EXPECT_EQ(friar->taskType == TypeTask::Idle, c.hurtMonths > 0);
    EXPECT_EQ(log->last, Format("探险 荒山 900 {} {}", c.enemy, c.posted));
  }
  // Three wins of two swords each still read as x2, so loot doesn't pile up from fight to fight.
  EXPECT_EQ(StaticHelper::GetDropTreasureDesc(loot),
            "<color=#383838>获得宝物</color><color=#9C4CE7>剑</color><color=#E5890A>x2</color>。");
  EXPECT_THAT(screen.floats, ElementsAre("剑2"));
}

TEST_F(BattleTest, LootedStonesFloatOnceWithTheLootText) {
  Rows().Treasure.front().Name = "灵石";
  // Against 900 these give an unhurt win and a normal one, so both kinds of victory are checked
  // for doubled texts.
  for (const int64_t enemy : {100, 500}) {
    SCOPED_TRACE(enemy);
    screen.floats.clear();
    FriarList squad = {Recruit(900)};
    EXPECT_NE(Fight(squad, enemy, 1, nullptr, {{kStone, 1000, 100}, {kSword, 2, 100}}).result, Fail);
    StaticHelper::GetDropTreasureDesc(loot);
    EXPECT_THAT(screen.floats, ElementsAre("灵石1000", "剑2"));
  }
  EXPECT_EQ(sect.stone, 2000);
}

TEST_F(BattleTest, AWeakMasterSurvivesAWinWhileHisDisciplesFall) {
  master->xw = 1;
  for (int i = 0; i < 20; ++i) Recruit(10);
  Recruit(10'000, kLastRealm);
  // The squad is the sect's own list, so the fight removes the fallen from the very list it was
  // given. It starts with 22: the master, twenty weak disciples and a strong one.
  const auto info = Fight(sect.listFriar, 10'000, 5);
  EXPECT_EQ(info.result, NormalWin);
  EXPECT_GT(info.countDead, 0);
  EXPECT_EQ(std::ssize(sect.listFriar), 22 - info.countDead);
  EXPECT_EQ(sect.GetMaster(), master);
}

TEST_F(BattleTest, AFormationSavesTheMasterFirstOrAddsStrength) {
  FriarList squad = {Recruit(100), Recruit(100), master};
  const ZhenFaDefine strength{.Type = ZhenFaType::FightValueUp, .Value = 200};
  EXPECT_EQ(Fight(squad, 200, 1, &strength).result, NoHurtWin);
  // A value of 2 saves two members. The master stands last in the squad yet is saved first, and
  // the first recruit takes the other place.
  const ZhenFaDefine shelter{.Type = ZhenFaType::FriarProtected, .Value = 2};
  EXPECT_EQ(Fight(squad, 999, 1, &shelter).result, FailButHasZhenFa);
  EXPECT_THAT(sect.listFriar, ElementsAre(master, squad[0]));
  EXPECT_EQ(Fight(sect.listFriar, 999).nameMaster, "林无涯");
  EXPECT_TRUE(sect.listFriar.empty());

  // The second number counts the protections left. Each call uses a new helper object, so the
  // count lives in sect.ZhenFa, and the id is cleared when the second protection is spent.
  sect.ZhenFa = {30015, 2};
  MenPaiZhenFaUserler(sect.ZhenFa).Protect();
  EXPECT_EQ(sect.ZhenFa.ZhenFaID, 30015);
  MenPaiZhenFaUserler(sect.ZhenFa).Protect();
  EXPECT_EQ(sect.ZhenFa.ZhenFaID, 0);
}

TEST_F(BattleTest, EmptySidesAreNoCrash) {
  FriarList nobody, one = {Recruit(100)};
  // With nobody on the player's side, zero against zero is an unhurt win, while a single point of
  // enemy strength is enough to lose.
  EXPECT_EQ(Fight(nobody, 0).result, NoHurtWin);
  EXPECT_EQ(Fight(nobody, 1).result, Fail);
  EXPECT_EQ(Fight(one, 100, 0).result, NormalWin);
  EXPECT_EQ(one[0]->hp, 100);
}

TEST_F(BattleTest, TheMapHasItsRivalsAndTenBeasts) {
  EXPECT_EQ(Data().listMeiPaiExplore.at(0)->listFriar.size(), 2u);
  EXPECT_EQ(Data().listXianMenShow.size(), 2u);
  EXPECT_EQ(Data().listMonsterShow.size(), 10u);
  // Two rivals come first and ten beasts follow, so index 11 is the tenth beast, whose id ends in
  // 9 because they count from 0.
  const MenPai& strongest = *Data().listMeiPaiMap.at(11);
  EXPECT_EQ(strongest.idMenPai, kBeast * 10 + 9);
  EXPECT_EQ(strongest.listFriar.size(), 19u);
  EXPECT_EQ(strongest.totalfightValue, strongest.CalcMenPaiXW());
  EXPECT_EQ(StaticHelper::GetXianMenByID(strongest.idMenPai)->AttackGet.at(0).Y, 46);
}

}  // namespace
}  // namespace yx
