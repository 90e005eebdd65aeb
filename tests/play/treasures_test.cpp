#include "game/activities/auction/auction_treasure_helper.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/sect/men_pai.h"
#include "game/model/tables.h"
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

  static int CountIn(const SVec2List& stacks, int itemId) {
    const SVec2Ptr stack = FindStack(stacks, itemId);
    return stack ? stack->Y : 0;
  }
  static int Stored(const TreasureDefine& item) { return CountIn(Sect().listTreasue, item.ID); }
  static int Carried(const TreasureDefine& item) {
    int count = 0;
    for (const FriarPtr& friar : Sect().listFriar) count += CountIn(friar->listTreasure, item.ID);
    return count;
  }

  void OpenWith(const TreasureDefine& item, int count) {
    OpenQuietRun([&] {
      Sect().listTreasue.clear();
      Sect().AddTreasure(Vec2{item.ID, count});
    });
  }
  void OpenItem() { Step("btnClick", "UIUseItemView"); }
  void WatchVideo(std::string_view button) {
    Tap(button);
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
  Type("ifNum", "");
  Step("btnSellClick", "UIStoreHouseView");
  EXPECT_EQ(Stored(pill), 4);

  Wait(1);
  Tap("丹药");
  OpenItem();
  Tap("btn100Click");
  Step("btnSellClick", "UIStoreHouseView");
  Wait(1);
  Tap("全部");
  EXPECT_FALSE(TakesTaps("btnClick"));
  EXPECT_TRUE(Sect().listTreasue.empty());
  EXPECT_EQ(Sect().stone - stones, 7 * int64_t{pill.Price});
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
  EXPECT_EQ(Carried(sword), 5);

  Step("closeBtn", "UIMainView");
  Wait(1);
  EXPECT_EQ(Stored(sword), 1);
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
  Hold("buttonItem", 3);

  EXPECT_EQ(Stored(pill), 0);
  EXPECT_EQ(extraYears() - before, 3 * pill.addLimitLift);
  EXPECT_EQ(Views().front(), "UIDiscipleView");
}

TEST_F(TreasuresTest, TheTalismanRisesForItsPriceAndIsRecastAfterAVideo) {
  InstallAdsAndAnalytics();
  TalismanDefine& first = EditTables().Talisman.front();
  first.UpSucPer = 100;
  const TreasureDefine& fuel = Equipment(first.UpTreatureRank);
  OpenWith(fuel, first.UpTreatureNum + 1);
  const int64_t stones = Sect().stone;
  Step("buttonMaster", "UIShowMenpaiView");
  Step("btnTailMan", "UITalismanView");

  Tap("btnRecast");
  Tap("btnUP");
  EXPECT_FALSE(AdKit::Instance().IsShowing());
  EXPECT_EQ(Sect().talisManID, first.ID);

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

TEST_F(TreasuresTest, AnOfferIsBoughtOnceAndEachOpeningAllowsOneRedraw) {
  InstallAdsAndAnalytics();
  EditTuning().ageShowAuctionInit = {22};
  OpenQuietRun([] { Sect().listTreasue.clear(); });
  TapTurn();
  AuctionTreasureData& auction = *UserDataManager::Instance().auctionData;
  const CurAuctionTreasure offer = auction.curAuctionTreasureList.at(0);
  Sect().stone = offer.curPrice - 1;
  Step("btnAuctionHouse", "UIAuctionView");

  Tap("btnBuy");
  EXPECT_TRUE(Sect().listTreasue.empty());
  Sect().stone = offer.curPrice;
  Tap("btnBuy");
  EXPECT_EQ(Sect().stone, 0);
  EXPECT_EQ(CountIn(Sect().listTreasue, offer.ID), 1);
  EXPECT_FALSE(auction.curAuctionTreasureList[0].isBought);

  WatchVideo("btnRefresh");
  EXPECT_TRUE(auction.curAuctionTreasureList[0].isBought);
  EXPECT_FALSE(TakesTaps("btnRefresh"));

  Step("btnClose", "UIMainView");
  auction.playTimes = 1;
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
    Sect().Month = (year - 20) * 12;
    if (AuctionTreasureHelper::CheckIsHaveAuction()) open.push_back(year);
    EXPECT_GE(AuctionTreasureHelper::ComputeRemainTime(), 0);
  }
  EXPECT_THAT(open, testing::ElementsAre(50, 100, 101, 102, 150, 151, 152));
}

}  // namespace
}  // namespace yx
