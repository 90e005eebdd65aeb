/*
 * Draws a newcomer's spirit root in two steps: a percent roll picks the class by cumulative
 * bounds, then an even pick takes one root of that class.
 */
#include "game/model/sect/spirit_roots.h"

#include "engine/core/random.h"
#include "game/model/tables.h"

namespace yx {

RootBounds RootBoundsOf(int idAwakening) {
  const RootAwakeningDefine* odds = Tables().GetRootAwakeningByID(idAwakening);
  if (!odds) return {1};
  RootBounds bounds{1, odds->Five, odds->Four, odds->Three, odds->Two, odds->One};
  // Starts at 2 to keep the leading 1 out of the sums: odds 10, 20, 30, 25, 15 become 10, 30, 60,
  // 85, 100, and a roll of 31 gives Three.
  for (size_t i = 2; i < bounds.size(); ++i) bounds[i] += bounds[i - 1];
  return bounds;
}

RootTable RootsByClass() {
  RootTable roots;
  for (const CleverRootDefine& row : Tables().CleverRoot) roots[row.TypeClever].push_back(&row);
  return roots;
}

TypeCleverRoot RootClassOfRoll(const RootBounds& bounds, int roll) {
  using enum TypeCleverRoot;
  constexpr std::array kClassOfBand = {Five, Four, Three, Two, Single};
  for (size_t band = 0; band < kClassOfBand.size(); ++band) {
    if (roll <= bounds[band + 1]) return kClassOfBand[band];
  }
  // Reached when the roll exceeds every bound, as with the all-zero bands of a missing row.
  return Five;
}

int RollRoot(const RootBounds& bounds, const RootTable& roots) {
  const auto found = roots.find(RootClassOfRoll(bounds, Random::Shared().Between(1, 100)));
  if (found == roots.end()) return 0;
  return found->second[Random::Shared().Index(found->second.size())]->ID;
}

int PracticeSpeedOfRoot(int idCleverRoot) {
  const CleverRootDefine* root = Tables().GetCleverRootByID(idCleverRoot);
  return Tuning().SpeedBasePractice + (root ? root->speed : 0);
}

}  // namespace yx
