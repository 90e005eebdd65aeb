#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/config/value_records.h"

namespace yx {

/// Who received one item.
struct RewardInfo {
  int treatrueID = 0;
  std::vector<Vec2> discipleList;  ///< (disciple's id, count).
};

/// What one disciple received.
struct DisReward {
  int discipleId = 0;
  std::vector<Vec2> treatrueList;  ///< (item id, count).
};

/// Sums up the random gifts of one visit to the store house as a line for the plot log.
class GiftReport {
 public:
  /// Each share is (position on the roster, item id, count). The roster may change afterwards.
  void Add(int treatrueID, const std::vector<Vec3>& shares);
  bool IsEmpty() const { return rewardInfoList.empty(); }
  std::string Text() const;

 private:
  std::vector<DisReward> MakeDisReward() const;
  std::string DisReward2Str(const std::vector<DisReward>& rewards) const;
  std::string MakeTreatureStr() const;

  std::vector<RewardInfo> rewardInfoList;
  std::map<int, std::string> names_;  ///< By disciple's id.
};

}  // namespace yx
