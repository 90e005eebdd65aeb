/*
 * Plays the tower between runs: a visit spins the wheel while the power lasts, builds while the
 * coins last, then goes into the battle. The steps run in that order, and the loops for the wheel
 * and the battle end when the tower's own view is on top again. Each loop also has a limit on its
 * actions, so a screen that does not react cannot hold the player for good.
 */
#include "autoplay/steady_player.h"
#include "game/model/tables.h"
#include "tower/babel_tower_manager.h"

namespace yx {
namespace {

constexpr int kMostActions = 400;  ///< In one stay on a screen of the tower.

BabelTowerManager& Manager() { return BabelTowerManager::Instance(); }

bool CanBuild() {
  const SafeTowerData& tower = Manager().curBabelTowerData.safeTowerData.value();
  return tower.lvl < Manager().towerMaxLvl && tower.coin >= Manager().curBabelTowerDefine->SpendCoin;
}

}  // namespace

bool SteadyPlayer::HasBusinessLeft() const { return Manager().IsUnlock() && !diary_.hasSeenTower; }

bool SteadyPlayer::VisitTower() {
  if (!HasBusinessLeft()) return false;
  // Set before the first press, so a visit that breaks off is not begun again under the same
  // diary.
  diary_.hasSeenTower = true;
  hands_.Press({"buttonBabel", "btnSeeking"});
  SpinWheel();
  for (int action = 0; action < kMostActions && CanBuild(); ++action) {
    hands_.Pause(1);
    if (Hands::Top() == "UIAchieveTipsView") Act();
    hands_.TryAny({"btnBuild"});
  }
  if (hands_.Try("btnEnter")) Soar();
  return true;
}

void SteadyPlayer::SpinWheel() {
  for (int action = 0; action < kMostActions && Hands::Top() != "UIBabelTowerView"; ++action) {
    hands_.Pause(1);
    if (Hands::Top() == "UISeekingKarmaView") {
      // Too little power for one more spin means leaving, which lets the loop end.
      hands_.TryAny({Manager().GetPower() >= Tuning().SeekingEachSpend ? "btnSeeking" : "btnReturn"});
    } else {
      hands_.TryAny({"btnClick", "buttonConfirm", "btnClose"});
    }
  }
}

void SteadyPlayer::Soar() {
  for (int action = 0; action < kMostActions && Hands::Top() != "UIBabelTowerView"; ++action) {
    hands_.Pause(1);
    if (Hands::Top() == "UIEnterWorldBattleView") {
      hands_.TryAny({Manager().IsAllMenPaiFrequentDeath() ? "btnFail" : "btnChallenge"});
    } else {
      hands_.TryAny({"buttonSure", "buttonConfirm", "buttonClose", "btnClose"});
    }
  }
}

}  // namespace yx
