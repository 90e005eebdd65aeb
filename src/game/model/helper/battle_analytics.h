#pragma once

#include <cstdint>
#include <string>

namespace yx {

/// Hears of every sect battle. The analytics layer installs one as `StaticHelper::battleAnalytics`.
class IBattleAnalytics {
 public:
  virtual ~IBattleAnalytics() = default;

  virtual void PostBattleEvent(const std::string& reason, const std::string& combatId, int64_t myRating,
                               int64_t enemyRating, const std::string& result) = 0;
};

}  // namespace yx
