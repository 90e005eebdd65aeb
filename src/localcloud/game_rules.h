#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace yx::localcloud {

/// What the game's tables let one player do to the shared world, by which the backend bounds each player. The defaults
/// are those of the tables that the game ships; a server reads the installed ones.
struct GameRules {
  int64_t max_power = 30;           ///< `BabelMaxSprite`: what a full bar of power holds.
  int64_t power_seconds = 360;      ///< `SpriteRecoverInterval`: the time in which one point comes back.
  int64_t spin_cost = 1;            ///< `SeekingEachSpend`: the power that a turn of the wheel costs.
  int64_t videos_per_day = 3;       ///< `SeekingADLimit`: videos a day, each of which fills the bar.
  int64_t revenges_per_attack = 2;  ///< One for each attack suffered, and `revengeVedioAddTimes` more for a video.
  int64_t max_sects = 3;            ///< `BabelMaxMenPaiCount`: the sects that a tower holds.
  int64_t max_formations = 2;       ///< `BabelMaxDefine`.
  int64_t battle_coin = 100;        ///< `menpaiBattleCoinFactor`: a battle takes four times this at most.
  int64_t theft_coin = 100;         ///< `menpaiRobCoinFactor`: a theft takes three times this at most.
  int64_t top_level = 20;           ///< The tower's last level, from which a soar starts.
  /// The most coin that one turn of the wheel brings: its richest coin outcome, an absolute win's battle coin or the
  /// richest tower's theft, whichever is the most.
  int64_t spin_coin = 600;
  /// `SpendCoin` of each level, from the first: what building the next level on it costs.
  std::vector<int64_t> build_costs = {300,  400,  500,  600,  700,  800,  900,  1000, 1100, 1200,
                                      1300, 1400, 1500, 1600, 1700, 1800, 1900, 2000, 2100, 0};

  /// What decides the force of a sect's disciples, by which the force that a sect claims is bounded. A disciple's force
  /// is his cultivation, up to his realm's cap, with a base and the bonuses of his treasures (and a master's of his
  /// talents and talisman), times his realm's factor and his bonus percentages.
  struct Force {
    /// By realm: the most that a disciple of it brings without bonuses, cap and base times the factor, rounded up.
    std::vector<int64_t> realm_most;
    /// By realm: its factor in hundredths, rounded up.
    std::vector<int64_t> realm_factor;
    int64_t percent = 0;  ///< `pecentFightSystem`: the percentage that every disciple has.
    /// By rank: the most base and percentage that a treasure of that rank adds.
    std::vector<int64_t> treasure_base;
    std::vector<int64_t> treasure_percent;
    int64_t talent_base = 0;  ///< The most that a master's talent adds.
    int64_t talent_percent = 0;
    int64_t sect_talent_percent = 0;  ///< All that the sect's own talents add to every disciple.
    int64_t talisman_base = 0;        ///< The most that a master's talisman adds.
    int64_t talisman_percent = 0;

    bool operator==(const Force&) const = default;
  };
  Force force = kShippedForce;

  static const Force kShippedForce;

  bool operator==(const GameRules&) const = default;
};

/// The rules of the compiled tables in that file. Throws `std::runtime_error` when they cannot be read.
GameRules ReadGameRules(const std::filesystem::path& tables);

}  // namespace yx::localcloud
