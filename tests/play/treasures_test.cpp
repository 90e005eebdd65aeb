/*
 * Follows items and spirit stones through the warehouse, the disciples' hands, the talisman and
 * the auction, and checks that nothing is lost, spent twice or given for free. Most tests stock
 * the warehouse with one known item through OpenWith, note the stones, act through the views and
 * compare Stored, Carried and the stones with exact sums. The price, auction window and gift
 * report tests call the model without opening views. Table and tuning edits that a run depends on
 * come before it is opened or built.
 */
#include "engine/ui/screen.h"
#include "framework/ui/ui_manager.h"
#include "game/activities/auction/auction_treasure_helper.h"
#include "game/activities/store_house/gift_report.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/sect/men_pai.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"
#include "game/model/treasure/talisman_manager.h"
#include "kits/ads/ad_kit.h"
#include "monetisation/monetisation_setup.h"
#include "support/quiet_run_test.h"

namespace yx {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

class TreasuresTest : public QuietRunTest {
 protected:
  // Gives a reference to the first matching row in table order, not a copy, and expects that a
  // match exists.
  static const TreasureDefine& FirstItem(const std::function<bool(const TreasureDefine&)>& matches) {
    return *std::ranges::find_if(Tables().Treasure, matches);
  }
  static const TreasureDefine& LifePill() {
    return FirstItem(
        [](auto& row) { return row.typeTreasure == TypeTreasure::Pill && row.typePill == TypePill::UpLimitLife; });
  }
  static const TreasureDefine& Equipment(RankGoods rank = RankGoods::One) {
    return FirstItem([rank](auto& row) { return row.typeTreasure == TypeTreasure::Equip && row.rank == rank; });
  }

  // An item without a stack counts as zero, so callers need not tell a used-up stack from one that
  // never existed.
  static int CountIn(const SVec2List& stacks, int itemId) {
    const SVec2Ptr stack = FindStack(stacks, itemId);
    return stack ? stack->Y : 0;
  }
  static int Stored(const TreasureDefine& item) { return CountIn(Sect().listTreasue, item.ID); }
  // Includes the master, who is in listFriar too.
  static int Carried(const TreasureDefine& item) {
    int count = 0;
    for (const FriarPtr& friar : Sect().listFriar) count += CountIn(friar->listTreasure, item.ID);
    return count;
  }

  void OpenWith(const TreasureDefine& item, int count) {
    OpenQuietRun([&] {
      // The warehouse is emptied first, so that the item's stack is the only one and its cell is
      // the first to be tapped.
      Sect().listTreasue.clear();
      Sect().AddTreasure(Vec2{item.ID, count});
    });
  }
  void OpenItem() { Step("btnClick", "UIUseItemView"); }
  void WatchVideo(std::string_view button) {
    Tap(button);
    // Two seconds beyond the video's length leave time for the reward to be applied.
    Wait(AdKit::kVideoSeconds + 2);
  }
};

TEST_F(TreasuresTest, ASaleTakesTheAmountLastAcceptedAndEmptiesEveryTab) {
  const TreasureDefine& pill = LifePill();
  OpenWith(pill, 7);
  const int64_t stones = Sect().stone;
  Step("buttonWarehouse", "UIStoreHouseView");

  OpenItem();
  Type("ifNum", "3");
  TapAt(540, 900);
  // An empty field is not an accepted amount, so the 3 typed before still holds and 7 - 3 = 4
  // remain.
  Type("ifNum", "");
  Step("btnSellClick", "UIStoreHouseView");
  EXPECT_EQ(Stored(pill), 4);

  Wait(1);
  Tap("丹药");
  OpenItem();
  // Sets the amount to the whole stack, so this sale takes the remaining 4.
  Tap("btn100Click");
  Step("btnSellClick", "UIStoreHouseView");
  Wait(1);
  // The pill tab was open during the sale; going back to the full list checks that it has dropped
  // the sold stack as well.
  Tap("全部");
  EXPECT_FALSE(TakesTaps("btnClick"));
  EXPECT_TRUE(Sect().listTreasue.empty());
  EXPECT_EQ(Sect().stone - stones, 7 * int64_t{pill.Price});
}

TEST_F(TreasuresTest, AFiveDigitCountLeavesThePictureWholeAndTheNameClear) {
  // The longest name of all, which leaves the count the least room beside it.
  OpenWith(*std::ranges::max_element(Tables().Treasure, {}, [](const TreasureDefine& row) { return row.Name.size(); }),
           99'999);
  Step("buttonWarehouse", "UIStoreHouseView");
  const Node* cell = UIManager::GetTopView()->ViewObject->FindDescendant("btnClick");
  // All three rectangles are in screen coordinates, so they can be compared whatever the parents
  // of their nodes are.
  const Rect count = Screen::BoundsOf(cell->FindDescendant("txtNum"));
  const Rect picture = Screen::BoundsOf(cell->FindDescendant("imgIcon"));
  const Rect name = Screen::BoundsOf(cell->FindDescendant("txtName"));
  EXPECT_TRUE(Shows("99999"));
  EXPECT_TRUE(count.Intersection(picture).IsEmpty());
  EXPECT_TRUE(count.Intersection(name).IsEmpty());
}

TEST_F(TreasuresTest, EquipmentIsUsedGivenAndScatteredWithoutLoss) {
  const TreasureDefine& sword = Equipment();
  OpenWith(sword, 6);
  Step("buttonWarehouse", "UIStoreHouseView");

  OpenItem();
  Step("btnMasterClick", "UIStoreHouseView");
  EXPECT_EQ(CountIn(Sect().GetMaster()->listTreasure, sword.ID), 1);

  OpenItem();
  Step("btnGiveClick", "UIDiscipleView");
  Step("btnClick#2", "UIStoreHouseView");
  EXPECT_EQ(Carried(sword), 2);

  OpenItem();
  Type("ifNum", "3");
  Step("btnRandomClick", "UIStoreHouseView");
  // One sword went to the master, one to a chosen disciple and three at random: 5 are carried and
  // 1 of the 6 stays in store.
  EXPECT_EQ(Carried(sword), 5);

  Step("closeBtn", "UIMainView");
  Wait(1);
  EXPECT_EQ(Stored(sword), 1);
  // The gifts are reported in a log row once the warehouse is closed.
  EXPECT_THAT(Rows(), Contains(AllOf(HasSubstr("大开宗门宝库"), HasSubstr("，得" + sword.Name))));
}

TEST_F(TreasuresTest, AHeldPillStopsWhenItsStackIsEmpty) {
  const TreasureDefine& pill = LifePill();
  OpenWith(pill, 3);
  const auto extraYears = [] {
    int years = 0;
    for (const FriarPtr& friar : Sect().listFriar) years += friar->extraAgeLimit;
    return years;
  };
  const int before = extraYears();
  Step("buttonFollower", "UIDiscipleView");
  Step("buttonAgeUsePill", "UIUseItemFastView");
  // Held long enough to use up three pills. The lifespan gained must be exactly three pills'
  // worth, so the hold gives nothing once the stack is gone.
  Hold("buttonItem", 3);

  EXPECT_EQ(Stored(pill), 0);
  EXPECT_EQ(extraYears() - before, 3 * pill.addLimitLift);
  // The quick-use view closes itself with its last item, leaving the disciple list in front.
  EXPECT_EQ(Views().front(), "UIDiscipleView");
}

TEST_F(TreasuresTest, TheTalismanRisesForItsPriceAndIsRecastAfterAVideo) {
  InstallAdsAndAnalytics();
  TalismanDefine& first = EditTables().Talisman.front();
  // Certain success, so the outcome does not hang on a random draw.
  first.UpSucPer = 100;
  const TreasureDefine& fuel = Equipment(first.UpTreatureRank);
  // One item more than a raise needs, so that the single one left over shows the exact amount
  // taken.
  OpenWith(fuel, first.UpTreatureNum + 1);
  const int64_t stones = Sect().stone;
  Step("buttonMaster", "UIShowMenpaiView");
  Step("btnTailMan", "UITalismanView");

  // With nothing put into the talisman yet, neither button may act: no video starts and the
  // talisman stays as it was.
  Tap("btnRecast");
  Tap("btnUP");
  EXPECT_FALSE(AdKit::Instance().IsShowing());
  EXPECT_EQ(Sect().talisManID, first.ID);

  // Fills in the required items, after which the raise can go through.
  Tap("btnOneKey");
  Tap("btnUP");
  const int raised = Sect().talisManID;
  EXPECT_NE(raised, first.ID);
  EXPECT_EQ(Stored(fuel), 1);
  EXPECT_EQ(stones - Sect().stone, first.CostStone);

  WatchVideo("btnRecast");
  EXPECT_NE(Sect().talisManID, raised);
  EXPECT_EQ(Sect().iRecastTalisTimes(), 1);
}

// The sect's overview, under the talisman, shows what raising it cost once the talisman closes.
TEST_F(TreasuresTest, TheOverviewShowsTheStonesThatTheTalismanSpent) {
  TalismanDefine& first = EditTables().Talisman.front();
  first.UpSucPer = 100;
  OpenWith(Equipment(first.UpTreatureRank), first.UpTreatureNum);
  Step("buttonMaster", "UIShowMenpaiView");
  // Builds the line from the current stones at each call, so the text from before the raise has to
  // be kept in a string of its own.
  const auto stonesLine = [] {
    return std::string("宗门共有灵石") + StaticHelper::ToShowNumber(Sect().GetStone()) + "枚";
  };
  ASSERT_TRUE(Shows(stonesLine()));
  const std::string before = stonesLine();
  Step("btnTailMan", "UITalismanView");
  Tap("btnOneKey");
  Tap("btnUP");
  // Stones are shown in a shortened form that could hide a small cost. Were both lines equal, the
  // two checks after closing could not both hold.
  ASSERT_NE(stonesLine(), before);
  Step("btnClose", "UIShowMenpaiView");
  EXPECT_TRUE(Shows(stonesLine())) << stonesLine();
  EXPECT_FALSE(Shows(before));
}

TEST_F(TreasuresTest, AnOfferIsBoughtOnceAndEachOpeningAllowsOneRedraw) {
  InstallAdsAndAnalytics();
  EditTuning().ageShowAuctionInit = {22};
  OpenQuietRun([] { Sect().listTreasue.clear(); });
  TapTurn();
  AuctionTreasureData& auction = *UserDataManager::Instance().auctionData;
  // A copy, because the redraw replaces the list while its price and ID are still needed.
  const CurAuctionTreasure offer = auction.curAuctionTreasureList.at(0);
  // One stone short, so the first tap on the buy button must change nothing.
  Sect().stone = offer.curPrice - 1;
  Step("btnAuctionHouse", "UIAuctionView");

  Tap("btnBuy");
  EXPECT_TRUE(Sect().listTreasue.empty());
  Sect().stone = offer.curPrice;
  Tap("btnBuy");
  EXPECT_EQ(Sect().stone, 0);
  EXPECT_EQ(CountIn(Sect().listTreasue, offer.ID), 1);
  // The flag reads the other way round from its name: it is true while the offer can still be
  // bought and turns false with the purchase. The redraw below sets it back to true.
  EXPECT_FALSE(auction.curAuctionTreasureList[0].isBought);

  WatchVideo("btnRefresh");
  EXPECT_TRUE(auction.curAuctionTreasureList[0].isBought);
  EXPECT_FALSE(TakesTaps("btnRefresh"));

  Step("btnClose", "UIMainView");
  auction.playTimes = 1;
  // Opening the auction again brings the redraw button back, although it was used up in the last
  // showing.
  Step("btnAuctionHouse", "UIAuctionView");
  EXPECT_TRUE(TakesTaps("btnRefresh"));
}

TEST_F(TreasuresTest, TheAuctionOpensInItsWindowsAndNeverHasNegativeYearsLeft) {
  EditTuning().ageShowAuctionInit = {50, 100};
  EditTuning().ageShowAuctionDelta = 50;
  EditTuning().ageShowAuctionDuration = 2;
  BuildRun();
  std::vector<int> open;
  for (int year = 21; year < 200; ++year) {
    // The run starts at age 20 with twelve months to a year, so year 50 is month 360.
    Sect().Month = (year - 20) * 12;
    if (AuctionTreasureHelper::CheckIsHaveAuction()) open.push_back(year);
    EXPECT_GE(AuctionTreasureHelper::ComputeRemainTime(), 0);
  }
  // The first listed age opens the auction for that year alone. From the last listed age on, it
  // returns every 50 years and stays for 2 further years: 100 to 102, then 150 to 152. Year 200
  // lies beyond the loop.
  EXPECT_THAT(open, testing::ElementsAre(50, 100, 101, 102, 150, 151, 152));
}

TEST_F(TreasuresTest, APriceFollowsWealthUpButNeverDownAndWelfareCostsTheFixedPrice) {
  for (TreasureDefine& row : EditTables().Treasure) row.FixedPrice = 0;
  EditTables().Treasure.back().FixedPrice = 50'000;
  EditTables().Treasure.back().StonePercent = 10;
  // With no base chance, welfare depends on the added probability alone: 0 rules it out and 120
  // makes it certain.
  EditTuning().auctionFuLiBaseProbability = 0;
  BuildRun();
  AuctionTreasureData& auction = *UserDataManager::Instance().auctionData;
  // Builds the offers anew for the given wealth and returns the price of the twelfth.
  const auto priceWith = [&](int64_t stones) {
    Sect().stone = stones;
    AuctionTreasureHelper::InitTreasureList();
    AuctionTreasureHelper::RefreshTreasureList();
    return auction.curAuctionTreasureList.at(11).curPrice;
  };
  // Ten percent of the stones is 10,000, below the fixed price, which therefore stands.
  EXPECT_EQ(priceWith(100'000), 50'000);
  // Ten percent of 1,234,567, rounded down.
  EXPECT_EQ(priceWith(1'234'567), 123'456);
  // Ten percent would now be 90,000, but the price reached before is kept.
  EXPECT_EQ(priceWith(900'000), 123'456);
  auction.fuLiAddProbability = 120;
  EXPECT_EQ(priceWith(1'500'000), 50'000);
  auction.fuLiAddProbability = 0;
  // The welfare round above sold at the fixed price yet still raised the remembered one to a tenth
  // of 1,500,000, and that holds even with no stones.
  EXPECT_EQ(priceWith(0), 150'000);
}

TEST_F(TreasuresTest, AHeldRowDoesNotGoOnToTheStackThatTakesItsPlace) {
  const TreasureDefine& first = LifePill();
  const TreasureDefine& next =
      FirstItem([&](auto& row) { return row.typePill == TypePill::UpLimitLife && row.ID != first.ID; });
  OpenWith(first, 2);
  Sect().AddTreasure(Vec2{next.ID, 5});
  Step("buttonFollower", "UIDiscipleView");
  Step("buttonAgeUsePill", "UIUseItemFastView");
  // The first stack runs out during the hold and the second moves into its row under the same
  // finger. It must stay whole until a new tap, which uses one.
  Hold("buttonItem", 2);
  EXPECT_EQ(Stored(first), 0);
  EXPECT_EQ(Stored(next), 5);
  Tap("buttonItem");
  EXPECT_EQ(Stored(next), 4);
}

TEST_F(TreasuresTest, CarriedEquipmentIsTakenOffOrSoldOnceForADoubleTap) {
  const TreasureDefine& sword = FirstItem([](auto& row) { return row.addSpeedPractice > 0; });
  OpenWith(sword, 3);
  // Read before any sword is worn, so the final difference is the bonus of the one he still wears.
  const int speed = Sect().GetMaster()->speedPractice;
  ASSERT_TRUE(Sect().TryMasterUseItem(sword.ID, 3));
  const int64_t stones = Sect().stone;
  Step("buttonFollower", "UIDiscipleView");
  Step("buttonHeader", "UIFriarDetailInfoView");
  Step("btnClick", "UICancelItemView");
  Step("btnCancelClick", "UIFriarDetailInfoView");
  Step("btnClick", "UICancelItemView");
  // The button is looked up once, so the second tap lands on the same spot even if the first has
  // already changed the view. The list must outlive the reference taken from it.
  const std::vector<Reachable> buttons = Buttons();
  const Reachable& sell = *std::ranges::find(buttons, "btnSellClick", &Reachable::name);
  Tap(sell);
  Tap(sell);

  // Of three swords, one was taken off into store, one sold and one is still worn. A second sale
  // would leave none worn and double the price.
  EXPECT_EQ(Stored(sword), 1);
  EXPECT_EQ(Carried(sword), 1);
  EXPECT_EQ(Sect().stone - stones, sword.Price);
  EXPECT_EQ(Sect().GetMaster()->speedPractice - speed, sword.addSpeedPractice);
}

TEST_F(TreasuresTest, TheGiftReportNamesWhoReceivedAndOnlyCountsTenOrMore) {
  const TreasureDefine& pill = LifePill();
  BuildRun({.disciples = 12});
  // Copied before he is removed, because index 1 then belongs to somebody else.
  const std::string leaver = Sect().listFriar[1]->name;
  GiftReport report;
  report.Add(pill.ID, {{1, pill.ID, 2}});
  // Gifts to the same disciple add up, so he is reported with 2 + 3 = 5.
  report.Add(pill.ID, {{1, pill.ID, 3}});
  Sect().RemoveFriar(Sect().listFriar[1]);
  // Position 1 now means the next disciple, who must not be merged with the one who left. That
  // makes nine recipients, still few enough to be named.
  for (int position = 1; position <= 8; ++position) report.Add(pill.ID, {{position, pill.ID, 1}});
  EXPECT_THAT(report.Text(), HasSubstr("弟子" + leaver + "，得" + pill.Name + "5。"));
  report.Add(pill.ID, {{9, pill.ID, 1}});
  // The tenth recipient turns the list of names into a count: 5 + 8 + 1 = 14 pills for 10
  // disciples.
  EXPECT_THAT(report.Text(), HasSubstr("14枚" + pill.Name + "赏于10名弟子。宗门兴盛。"));
}

TEST_F(TreasuresTest, AFailedTrySpendsItsPriceAndARecastNeedsATargetButNotItsScreen) {
  InstallAdsAndAnalytics();
  TalismanDefine& second = EditTables().Talisman.at(1);
  // Certain failure with small known costs: two items and 7 stones.
  second.UpSucPer = 0;
  second.UpTreatureNum = 2;
  second.CostStone = 7;
  second.RecastIDs.clear();
  const TreasureDefine& fuel = Equipment(second.UpTreatureRank);
  OpenWith(fuel, 3);
  Sect().talisManID = second.ID;
  // Comes after the talisman is set, so that the manager starts from the new one.
  TalismanManager::Instance().Init();
  const int64_t stones = Sect().stone;
  Open("UITalismanView");

  Step("btnInject", "UIUseItemFastView");
  // Takes two of the three items and stops there, since the talisman needs no more; the tap
  // outside then closes the quick view.
  Hold("buttonItem", 2);
  TapAt(20, 1000);
  Step("btnUP", "UITalismanView");
  EXPECT_EQ(Stored(fuel), 1);
  EXPECT_TRUE(Sect().injectTreatureList.empty());
  EXPECT_EQ(stones - Sect().stone, 7);
  // The failed try has spent the items and the stones but leaves the talisman at its level.
  EXPECT_EQ(Sect().talisManID, second.ID);

  Tap("btnRecast");
  Wait(0.5);
  // With no talisman to turn into, no video is started, so the player does not watch one for
  // nothing.
  EXPECT_FALSE(AdKit::Instance().IsShowing());

  const int target = Tables().Talisman.back().ID;
  // A single target makes the result of the recast certain.
  second.RecastIDs = {{target, 1}};
  Tap("btnRecast");
  // The view is closed while the video runs, so the recast has to finish without it.
  UIManager::GetSingletonView("UITalismanView")->Close(true);
  Wait(AdKit::kVideoSeconds + 2);
  EXPECT_EQ(Sect().talisManID, target);
}

}  // namespace
}  // namespace yx
