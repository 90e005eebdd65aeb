/*
 * Decides when the auction house is open and draws its offers. InitTreasureList turns the item
 * table into candidates, from which RefreshTreasureList picks and prices the current offers, so it
 * has to run first. The candidates live in a static list, while prices, offers and the open flag
 * live in the player's auction record. The opening years come from the tuning table and the sect's
 * current year.
 */
#include "game/activities/auction/auction_treasure_helper.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/core/random.h"
#include "engine/core/saturate.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"

namespace yx {

std::vector<AuctionTreasureHelper::TempleAuctionTreasure> AuctionTreasureHelper::templeAuctionTreasures;

namespace {

// Stands below the list it refers to, because statics in one source file are initialised in order
// of definition.
const ResetAtShutdown kReset(AuctionTreasureHelper::templeAuctionTreasures);

AuctionTreasureData& Auction() { return *UserDataManager::Instance().auctionData; }

// The clamp keeps both weights from going negative: a base of 60 plus a bonus of 55 gives 100
// against 0.
bool RollWelfare() {
  const int chance = std::clamp(Tuning().auctionFuLiBaseProbability + Auction().fuLiAddProbability, 0, 100);
  return StaticHelper::GetWeightRandomValue({chance, 100 - chance}) == 0;
}

/// A price follows the sect's wealth up, but never down.
CurAuctionTreasure MakeOffer(const AuctionTreasureHelper::TempleAuctionTreasure& candidate) {
  // With a fixed price of 500 and 10 percent, 8000 stones give 800. If the sect later has 3000,
  // wealth gives only 300, but the remembered 800 stands.
  AuctionTreasure& memory = Auction().ALLAuctionTreasureList[std::to_string(candidate.ID)];
  const int64_t byWealth = SaturatingMultiply(candidate.stonePercent, Sect().GetStone()) / 100;
  memory.curPrice = memory.historyPrice = std::max({candidate.fixedPrice, byWealth, memory.historyPrice});
  const bool isWelfare = RollWelfare();
  // A welfare offer costs the fixed price, yet the remembered price has still been raised above.
  return {.ID = candidate.ID, .curPrice = isWelfare ? candidate.fixedPrice : memory.curPrice, .isFuli = isWelfare};
}

}  // namespace

bool AuctionTreasureHelper::CheckIsHaveAuction() {
  return Auction().isHaveAuction = CheckAuction(Tuning().ageShowAuctionInit, Tuning().ageShowAuctionDelta);
}

bool AuctionTreasureHelper::CheckAuction(const std::vector<int>& yearList, int delta) {
  if (yearList.empty() || delta == 0) return false;
  const int year = Sect().GetCurrYearAfter20();
  // Up to the last listed year only exact matches count, so the list must be in ascending order.
  if (year <= yearList.back()) return std::ranges::count(yearList, year) > 0;
  // With a last year of 10, a delta of 20 and a duration of 3, years 11 to 13 and 30 to 33 are
  // open.
  return (year - yearList.back()) % delta <= Tuning().ageShowAuctionDuration;
}

int AuctionTreasureHelper::ComputeRemainTime() {
  const VerticalDefine& tuning = Tuning();
  if (tuning.ageShowAuctionInit.empty() || tuning.ageShowAuctionDelta == 0) return 0;
  const int sinceLastListed = Sect().GetCurrYearAfter20() - tuning.ageShowAuctionInit.back();
  // An earlier listed year is a window of its own.
  if (sinceLastListed < 0) return 0;
  // With the same numbers, year 31 is 21 years on, 1 into the window, which leaves 2. Year 33
  // gives 0 though it is still open.
  return std::max(tuning.ageShowAuctionDuration - sinceLastListed % tuning.ageShowAuctionDelta, 0);
}

void AuctionTreasureHelper::InitTreasureList() {
  templeAuctionTreasures.clear();
  if (Auction().ALLAuctionTreasureList.empty()) Auction().curAuctionTreasureList.clear();
  for (const TreasureDefine& item : Tables().Treasure) {
    if (item.FixedPrice == 0) continue;
    // Keeps the remembered price of an item that already has an entry.
    Auction().ALLAuctionTreasureList.try_emplace(std::to_string(item.ID));
    templeAuctionTreasures.push_back({item.ID, item.FixedPrice, item.StonePercent});
  }
}

void AuctionTreasureHelper::RefreshTreasureList() {
  Auction().curAuctionTreasureList.clear();
  // Without candidates the list of offers stays empty.
  if (templeAuctionTreasures.empty()) return;
  for (int i = 0; i < kOfferCount; ++i) {
    // Candidates are not removed once drawn, so the same item can fill several places.
    const TempleAuctionTreasure& candidate =
        templeAuctionTreasures[Random::Shared().Index(templeAuctionTreasures.size())];
    Auction().curAuctionTreasureList.push_back(MakeOffer(candidate));
  }
}

}  // namespace yx
