/*
 * Covers the sect's store: merging and selling stacks, giving items to one disciple, and handing
 * them out at random among several. The tests compare what the disciple gained with what left the
 * store, so an item lost or used twice shows up as a mismatch. HandOut fills the store and keeps
 * what the two callbacks report in the fixture for the test to read.
 */
#include "model/model_test.h"

namespace yx {
namespace {

class StoreHouseTest : public SectTest {
 protected:
  // Adds exactly count items before giving them out, so whatever InStore finds afterwards was not
  // used, provided the store held none before. shares and message keep their earlier values if a
  // call reports nothing.
  bool HandOut(int itemId, int count, const FriarList& takers) {
    sect.AddTreasure(Vec2{itemId, count});
    return sect.TryRandomGiveUseItem(
        itemId, count, takers, [this](int, const std::vector<Vec3>& given) { shares = given; },
        [this](const std::string& text) { message = text; });
  }

  // X is the taker's index in sect.listFriar, Y the item and Z how many were used.
  std::vector<Vec3> shares;
  std::string message;
};

TEST_F(StoreHouseTest, StacksMergeAndSellForMoreThan32Bits) {
  // The stones go to sect.stone instead of the list, which leaves one merged stack of 50'000
  // pills.
  sect.AddTreasure({{kXwPill, 30'000}, {kStone, 5}, {kXwPill, 20'000}});
  EXPECT_EQ(sect.listTreasue.size(), 1u);
  int64_t paid = 0;
  EXPECT_FALSE(sect.TrySellItem(kXwPill, 50'001, sect.listTreasue, paid));
  EXPECT_FALSE(sect.TrySellItem(kXwPill, -1, sect.listTreasue, paid));
  EXPECT_TRUE(sect.TrySellItem(kXwPill, 50'000, sect.listTreasue, paid));
  // 50'000 pills at 100'000 each, plus the 5 stones added above; the sum is past the 32-bit range.
  EXPECT_EQ(sect.stone, 5'000'000'005);
  EXPECT_TRUE(sect.listTreasue.empty());
}

TEST_F(StoreHouseTest, EquipmentFitsTheFreeSlotsAndComesBackOff) {
  sect.AddTreasure(Vec2{kSword, 3});
  // Three swords do not fit, and the request is refused whole instead of being filled in part.
  EXPECT_FALSE(sect.TryDiscipleUseItem(kSword, 3, master));
  EXPECT_TRUE(sect.TryDiscipleUseItem(kSword, 2, master));
  // Each of the two swords adds 4 to a base of 10.
  EXPECT_EQ(master->speedPractice, 18);
  EXPECT_EQ(sect.CountCarryTreatureList(), (std::vector<Vec2>{{2, 2}}));
  EXPECT_FALSE(master->DismountEquip(Rows().GetTreasureByID(kSword), 3));
  EXPECT_TRUE(master->DismountEquip(Rows().GetTreasureByID(kSword), 2));
  EXPECT_EQ(master->speedPractice, 10);
  // One sword was left in the store and two came back, so the refused calls neither took nor
  // returned any.
  EXPECT_EQ(InStore(kSword), 3);
}

TEST_F(StoreHouseTest, CultivationPillsPassTheCeilingByAtMostOnePill) {
  const FriarPtr friar = Recruit(500);
  sect.AddTreasure(Vec2{kXwPill, 5'000'000});
  EXPECT_TRUE(sect.TryDiscipleUseItem(kXwPill, 5'000'000, friar));
  // Each pill gives 1000. After 19 the disciple stands at 19'500, still under the ceiling, so a
  // 20th is used and ends at 20'500; from there not even one more is accepted.
  EXPECT_EQ(friar->xw, 20'500);
  EXPECT_EQ(InStore(kXwPill), 5'000'000 - 20);
  EXPECT_FALSE(sect.TryDiscipleUseItem(kXwPill, 1, friar));

  friar->xw = 90'000;
  int count = 5;
  // count goes in as the number wanted and comes back as the number used. Far above the ceiling
  // that must be 0, not a negative number.
  MenPai::TryAddDiZiXW(count, friar, Rows().GetTreasureByID(kXwPill));
  EXPECT_EQ(count, 0);
  friar->xw = 15'000;
  count = 5;
  MenPai::TryAddDiZiXW(count, friar, Rows().GetTreasureByID(kXwPill));
  EXPECT_EQ(count, 5);
}

TEST_F(StoreHouseTest, AHandOutTakesOnlyWhatWasUsed) {
  const FriarList takers = {Recruit(500)};
  EXPECT_TRUE(HandOut(kXwPill, 100, takers));
  EXPECT_EQ(shares, (std::vector<Vec3>{{1, kXwPill, 20}}));
  EXPECT_EQ(InStore(kXwPill), 80);
  EXPECT_TRUE(HandOut(kSword, 7, takers));
  // Only two of the seven swords can be worn, and the message names the number used, not the
  // number asked for.
  EXPECT_EQ(message, "成功随机赏赐剑，数量: 2");
  EXPECT_EQ(InStore(kSword), 5);
  // With nobody to take them the hand-out fails and the three pills stay.
  EXPECT_FALSE(HandOut(kLifePill, 3, {}));
  EXPECT_EQ(InStore(kLifePill), 3);
}

TEST_F(StoreHouseTest, ALargeHandOutLosesNoPill) {
  const FriarList takers = {Recruit(0), Recruit(0), Recruit(0)};
  HandOut(kLifePill, 1234, takers);
  int years = 0;
  for (const Vec3& share : shares) {
    // The split is random, so each share is checked against its own disciple at 2 years a pill.
    // This also needs each disciple to have a single share.
    EXPECT_EQ(sect.listFriar[share.X]->extraAgeLimit, share.Z * 2);
    years += share.Z * 2;
  }
  // 1234 pills at 2 years each, however they were divided.
  EXPECT_EQ(years, 2468);
  EXPECT_EQ(InStore(kLifePill), 0);
}

TEST_F(StoreHouseTest, BreakthroughPillsHandedOutAtRandomTakeEffect) {
  const FriarPtr friar = Recruit(0);
  HandOut(kRealmPill, 3, {friar});
  HandOut(kStepPill, 2, {friar});
  EXPECT_EQ(friar->danyaoChanceBreak, 30);
  // The 30 from pills is part of this 70; the other 40 is the disciple's own.
  EXPECT_EQ(friar->GetChanceBreak(), 70);
  HandOut(kRealmPill, 4, {friar});
  EXPECT_EQ(friar->danyaoChanceBreak, 100);
}

}  // namespace
}  // namespace yx
