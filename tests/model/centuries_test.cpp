/*
 * Plays a sect for about three centuries and, in a second test, loads a written save into a fresh
 * launch. RunTheYearsAffairs acts for the player in the first month of each year. ExpectSound then
 * checks the state which the months and those acts leave behind.
 */
#include "model/model_test.h"

namespace yx {
namespace {

/// Runs on the game's own tables, so it asserts only what holds for any sound ones.
class CenturiesTest : public EngineTest {
 protected:
  /// What a plain player does in a year: recruits, assigns, buries, hands out, and attacks whom he can beat.
  void RunTheYearsAffairs(MenPai& sect) {
    Await(StaticHelper::GetThisYearFriar());
    for (const FriarPtr& child : StaticHelper::listNewFriar) sect.listFriar.push_back(child);
    // Loops over a copy, because RemoveFriar takes disciples out of the sect on the way.
    for (const FriarPtr& friar : FriarList(sect.GetAllFriarNotHaveMaster())) {
      // Spreads the disciples over tasks 1 to 4 by id: id 6 gives 1 + 6 % 4 = 3.
      friar->taskType = static_cast<TypeTask>(1 + friar->id % 4);
      if (friar->GetRemainingLife() <= 0) sect.RemoveFriar(friar);
    }
    for (const SVec2Ptr& stack : SVec2List(sect.listTreasue)) {
      sect.TryRandomGiveUseItem(stack->X, stack->Y, sect.listFriar, {}, {});
    }
    for (const MenPaiPtr& rival : UserDataManager::Instance().listMeiPaiMap) {
      // Passes over sects already taken and rivals without a clear margin: against 1000 the sect
      // needs more than 1010.
      if (sect.IsAttackXianMen(rival->idMenPai) || sect.CalcMenPaiFightValue(false) <= rival->totalfightValue * 1.01) {
        continue;
      }
      FriarList squad = sect.listFriar;
      std::vector<Vec2> loot;
      const XianMenDefine& row = *StaticHelper::GetXianMenByID(rival->idMenPai);
      StaticHelper::HandleBattle(StaticHelper::eTypeBattle::MapAttack, *rival, 1, row.AttackGet, squad, loot);
      sect.AddXianMen(row.ID, sect.Month);
      sect.CalcFriarLimit();
      // One attack a year at most.
      break;
    }
  }

  static void ExpectSound(const MenPai& sect) {
    std::set<int> ids;
    for (const FriarPtr& friar : sect.listFriar) {
      ASSERT_TRUE(ids.insert(friar->id).second);
      ASSERT_NE(friar->GetPeriodDefine(), nullptr);
      ASSERT_GE(friar->GetCanEquipTreasureNum(), 0);
    }
    for (const SVec2Ptr& stack : sect.listTreasue) ASSERT_GT(stack->Y, 0);
    ASSERT_NE(sect.GetMaster(), nullptr);
    ASSERT_GE(sect.stone, 0);
  }
};

TEST_F(CenturiesTest, ASectGrowsAndFightsForCenturiesWithoutAScreen) {
  MenPai& sect = FoundSect();
  sect.AddStone(1'000'000'000, false);
  // Month 1 belongs to year 21, so year 320 begins with month 3589: 3588 / 12 + 21 = 320.
  while (sect.GetCurrYearAfter20() < 320) {
    ASSERT_NE(PassMonth(), "");
    if (sect.GetCurrMonth() != 1) continue;
    RunTheYearsAffairs(sect);
    // An ASSERT inside ExpectSound leaves only that function; the wrapper makes it end the test.
    ASSERT_NO_FATAL_FAILURE(ExpectSound(sect));
  }
  EXPECT_GT(sect.listXianMen.size(), 1u);
  EXPECT_GT(sect.currId, std::ssize(sect.listFriar));
  EXPECT_GT(sect.RecordMaxMenPaiXW, 0);
}

TEST_F(CenturiesTest, AWrittenSaveContinuesInTheStateAskedFor) {
  const RunSetup setup = RunSetup::MidGame();
  Quit();
  WriteSave(DataFolder(), setup);
  Relaunch();
  LoadShippedTables();
  LoadPlayerData();
  ExpectSound(Sect());
  EXPECT_EQ(Sect().GetGameYear(), setup.year);
  // The master stands in listFriar as well, hence the one more.
  EXPECT_EQ(std::ssize(Sect().listFriar), setup.disciples + 1);
  EXPECT_EQ(Sect().GetMaster()->GetPeriodDefine()->typePeriod, setup.realm);
  EXPECT_GT(Sect().GetMaster()->GetRemainingLife(), 0);
}

}  // namespace
}  // namespace yx
