#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/time/date_time.h"
#include "framework/core/record_fields.h"

namespace yx {

/// Counters that last across runs; the achievements follow from them.
struct AchievementData {
  int winTimes = 0;
  int rebirthTimes = 0;
  int topPeriodID = 0;
  int minPassGameAge = 0;  ///< The earliest game year of a win; 0 while there is none.
  int recruitDisciplesNum = 0;
  int newAchievementID = 0;
  int fengShenTimes = 0;
  int towerUpTimes = 0;
  std::vector<int> unGetRewardIDList;  ///< Achievements whose start-of-run reward is still due.

  RECORD_FIELDS(winTimes, rebirthTimes, topPeriodID, minPassGameAge, recruitDisciplesNum, newAchievementID,
                fengShenTimes, towerUpTimes, unGetRewardIDList)
};

/// The switches of the sect's automation.
struct BusinessMatterData {
  static constexpr size_t kRealmCount = 5;

  bool memberMeetingCleverRootOne = true;
  bool memberMeetingCleverRootTwo = true;
  bool memberMeetingCleverRootThree = true;
  bool memberMeetingCleverRootFour = true;
  bool memberMeetingCleverRootFive = true;
  bool doTaskBusiness = true;
  bool doTaskPractice = true;
  bool doTaskExplore = true;
  bool doTaskMakePill = true;
  int exploreType = 0;
  std::vector<bool> pillUsePeriod = std::vector<bool>(kRealmCount, true);   ///< Realms that get random pills.
  std::vector<bool> equipUsePeriod = std::vector<bool>(kRealmCount, true);  ///< Realms that get random equipment.

  RECORD_FIELDS(memberMeetingCleverRootOne, memberMeetingCleverRootTwo, memberMeetingCleverRootThree,
                memberMeetingCleverRootFour, memberMeetingCleverRootFive, doTaskBusiness, doTaskPractice, doTaskExplore,
                doTaskMakePill, exploreType, pillUsePeriod, equipUsePeriod)
};

/// The player's consents, chosen difficulty and device identity.
struct GameSettingUserData {
  bool HasrealNameAuth = false;
  int RealNameAuthAge = 0;
  int AgressPolicy = 0;
  int SelectDifficulty = 1;
  std::string DeviceID;

  RECORD_FIELDS(HasrealNameAuth, RealNameAuthAge, AgressPolicy, SelectDifficulty, DeviceID)
};

/// Spirit points and the awakening level bought with them.
struct RootAwakeningData {
  int spiritPoint = 0;
  int idAwakening = 0;
  DateTime preTime;  ///< When the last hourly upload started.

  RECORD_FIELDS(spiritPoint, idAwakening, preTime)
};

/// What the auction house remembers of one item's price.
struct AuctionTreasure {
  int64_t historyPrice = 0;
  int64_t curPrice = 0;

  RECORD_FIELDS(historyPrice, curPrice)
};

/// One lot of the current auction.
struct CurAuctionTreasure {
  int ID = 0;
  int64_t curPrice = 0;
  bool isBought = true;  ///< Despite its name: true while the lot is still for sale.
  bool isFuli = false;   ///< A welfare lot, sold at the item's fixed price.

  RECORD_FIELDS(ID, curPrice, isBought, isFuli)
};

/// The state of the auction house.
struct AuctionTreasureData {
  bool isHaveAuction = false;
  int playTimes = 1;  ///< Redraws left.
  std::vector<CurAuctionTreasure> curAuctionTreasureList;
  int fuLiAddProbability = 0;
  std::map<std::string, AuctionTreasure> ALLAuctionTreasureList;  ///< By item id, as decimal text.

  RECORD_FIELDS(isHaveAuction, playTimes, curAuctionTreasureList, fuLiAddProbability, ALLAuctionTreasureList)
};

}  // namespace yx
