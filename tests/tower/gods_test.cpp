#include "tower/tower_test.h"

namespace yx {
namespace {

/// The shipped gods against the forces that "Balance" in docs/CONTENT.md records.
class TowerGodsTest : public TowerTest {
 protected:
  /// Fights until every god or every sect has fallen, and gives the number of gods left.
  int GodsLeftAfter(int sects, int64_t force) {
    FoundTower("摘星塔", force);
    while (std::ssize(Sects()) < sects) {
      Sects().push_back(std::make_shared<MenPaiSoarData>(*Sects().back()));
      ++Sects().back()->id;
    }
    BuildTo(Manager().towerMaxLvl);
    Step("buttonBabel", "btnEnter");
    Step("btnEnter", "UIEnterWorldChallengeView");
    Step("buttonSure", "btnChallenge");
    while (Manager().winTimes < std::ssize(Tables().Gods) && !Manager().IsAllMenPaiFrequentDeath()) {
      Tap("btnChallenge");
      RunUntil([] { return !UIManager::GetViews("UIEnterWorldResultView").empty() && !UIManager::IsInTransition(); });
      Tap("buttonSure");
      Wait(1);
    }
    return static_cast<int>(Tables().Gods.size()) - Manager().winTimes;
  }
};

TEST_F(TowerGodsTest, AFirstWonSectFallsOnTheWay) {
  EXPECT_THAT(GodsLeftAfter(1, 130'000'000), testing::AllOf(testing::Gt(0), testing::Le(5)));
}

TEST_F(TowerGodsTest, ThreeSectsFromTheHardMapSoar) { EXPECT_EQ(GodsLeftAfter(3, 320'000'000), 0); }

}  // namespace
}  // namespace yx
