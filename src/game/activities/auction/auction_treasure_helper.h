#pragma once

#include <cstdint>
#include <vector>

namespace yx {

/// The rules of the auction house: when it is open, what it offers and at what price.
class AuctionTreasureHelper {
 public:
  /// An item that may be put up.
  struct TempleAuctionTreasure {
    int ID = 0;
    int64_t fixedPrice = 0;
    int stonePercent = 0;
  };

  static constexpr int kOfferCount = 12;
  static constexpr int kRedrawsPerOpening = 1;

  /// Whether the house is open now. The auction record keeps the answer.
  static bool CheckIsHaveAuction();
  /// Open in the listed years, and after the last of them for a while every `delta` years.
  static bool CheckAuction(const std::vector<int>& yearList, int delta);
  /// The years that the house stays open after this one; never negative.
  static int ComputeRemainTime();
  /// Builds the candidates and the price memory.
  static void InitTreasureList();
  /// Draws new offers from the candidates.
  static void RefreshTreasureList();

  static std::vector<TempleAuctionTreasure> templeAuctionTreasures;
};

}  // namespace yx
