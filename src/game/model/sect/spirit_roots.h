#pragma once

#include <array>
#include <map>
#include <vector>

#include "game/config/people_rows.h"

namespace yx {

/// The bands of a roll from 1 to 100: 1, then the running sums of the odds from the class `Five` to `Single`.
using RootBounds = std::array<int, 6>;
using RootTable = std::map<TypeCleverRoot, std::vector<const CleverRootDefine*>>;

/// The bands of an awakening row. Without a row every roll gives the class `Five`.
RootBounds RootBoundsOf(int idAwakening);
RootTable RootsByClass();
TypeCleverRoot RootClassOfRoll(const RootBounds& bounds, int roll);
/// Rolls a class, then one of its roots; 0 when the class has none.
int RollRoot(const RootBounds& bounds, const RootTable& roots);
/// The practice speed that a newcomer with that root starts with.
int PracticeSpeedOfRoot(int idCleverRoot);

}  // namespace yx
