/*
 * Checks the tower levels, the robots and gods with their forces, and the weighted outcomes of
 * Seeking.
 */
#include "tables/table_rules.h"

namespace yx {
namespace {

/// A theft offers this many towers to pick from.
constexpr std::size_t kRobotsOffered = 3;
constexpr int kWheelSlots = 8;

}  // namespace

void TableRules::CheckTower() {
  int expected = 0;
  for (const BabelTowerDefine& level : config_.BabelTower) {
    ++expected;
    // Compares each ID with its row position, so order matters and a gap shows up in the later
    // rows too: 1, 3, 4 is reported at 3 (expected 2) and at 4 (expected 3).
    Require(level.ID == expected, level, "tower levels are consecutive from 1: expected {}", expected);
  }

  Require(config_.Robot.size() >= kRobotsOffered, config_.Robot, "at least {} robots are needed", kRobotsOffered);
  for (const RobotDefine& robot : config_.Robot) {
    Require(robot.state >= 1 && robot.state <= 4, robot.state, "state must be from 1 to 4");
    Require(config_.GetBabelTowerByID(robot.lvl), robot.lvl, "{} names no tower level", robot.lvl);
    CheckForce(robot.ListXiuShi);
  }
  for (const GodsDefine& god : config_.Gods) CheckForce(god.ListXiuShi);

  for (const SeekingDefine& outcome : config_.Seeking) {
    // Slots count from zero, so 0 to 7 pass.
    Require(outcome.UIIndex >= 0 && outcome.UIIndex < kWheelSlots, outcome.UIIndex, "UIIndex must be from 0 to {}",
            kWheelSlots - 1);
    RequirePositive(outcome.Weight, "Weight");
  }
}

}  // namespace yx
