/*
 * Starts the tower mode up, drives its upkeep, and handles upgrades and lookups for the manager's
 * other sections. curBabelTowerData is the state they share, and curBabelTowerDefine is the table
 * row for its level. Whatever changes the level or replaces the tower has to call
 * UpdateBabelTowerDefine afterwards, or prices come from the wrong row.
 */
#include "tower/babel_tower_manager.h"

#include <algorithm>

#include "cloud/resend/retransmission_helper.h"
#include "engine/tasks/timer.h"
#include "framework/services/audio/audio_manager.h"
#include "framework/ui/ui_manager.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/sect/men_pai.h"
#include "game/model/tables.h"
#include "game/sim/main_screen/main_view.h"

namespace yx {
namespace {

/// Matching leaves out the towers of players who are online, and learns of those by this mark.
constexpr double kOnlineMarkSeconds = 900;

/// No run is on the main screen, or its turn is settled: a quit now keeps the very month.
bool IsQuitKeepingAll() {
  const Ref<UIMainView> main = UIManager::GetSingletonView<UIMainView>();
  return !main || Sect().IsMasterDead || main->IsRunSettled();
}

}  // namespace

TowerSectPtr FindTowerSect(const BabelTowerData& tower, int id) {
  const auto found = std::ranges::find(tower.menPaiSoarDatas, id, &MenPaiSoarData::id);
  return found == tower.menPaiSoarDatas.end() ? nullptr : *found;
}

Task<> BabelTowerManager::Initialize() {
  // The hooks are in place before the first co_await, because Update may drive the resend queue
  // while the fetch is still pending.
  RetransmissionHelper::isQuitKeepingAll = &IsQuitKeepingAll;
  RetransmissionHelper::onLost = [](const std::string& function, const std::string& msg) {
    return Instance().TakeBackLostUpload(function, msg);
  };
  co_await SelfGetBabelTowerData();
  co_await SetPlayerOnline();
  Timer::Every(this, kOnlineMarkSeconds, [this] { Spawn(this, SetPlayerOnline()); }, Clock::Real);
  verticalDefine = &Tuning();
  // One row per level: with 30 rows, UpgradeTower refuses from level 30 on.
  towerMaxLvl = static_cast<int>(Tables().BabelTower.size());
  // Comes after the fetch, since the row is looked up by the fetched tower's level.
  UpdateBabelTowerDefine();
}

void BabelTowerManager::Update() {
  UpdatePower();
  Spawn(kApplication, RetransmissionHelper::Update());
}

bool BabelTowerManager::IsUnlock() const {
  return curBabelTowerData.safeTowerData && !curBabelTowerData.menPaiSoarDatas.empty();
}

TowerSectPtr BabelTowerManager::GetMenPaiSoarDataByID(int id) const { return FindTowerSect(curBabelTowerData, id); }

bool BabelTowerManager::UpgradeTower() {
  // The row is null without a tower, so testing it first keeps Tower() from throwing on an empty
  // optional.
  if (!curBabelTowerDefine || Tower().lvl >= towerMaxLvl || Tower().coin < curBabelTowerDefine->SpendCoin) return false;
  // The price is taken from the row of the level being left, so the coin goes before the row is
  // refreshed.
  Tower().AddCoin(-curBabelTowerDefine->SpendCoin);
  Tower().AddLvl(1);
  AudioManager::PlayEffect("Successful_Construction");
  UpdateBabelTowerDefine();
  Spawn(this, UpdateBabelTowerToServer());
  return true;
}

void BabelTowerManager::UpdateBabelTowerDefine() {
  curBabelTowerDefine = curBabelTowerData.safeTowerData ? Tables().GetBabelTowerByID(Tower().lvl) : nullptr;
}

void BabelTowerManager::SetHasShowTowerBeAttacked() {
  // Clears the mark and saves only if it was set, so repeated calls cost no further writes.
  if (std::exchange(IsTowerBeAttacked, false)) LocalSave();
}

BabelTowerDataLocal& BabelTowerManager::Local() { return *UserDataManager::Instance().babelTowerDataLocal; }

void BabelTowerManager::LocalSave() { UserDataManager::Instance().UpdatePersistBabelTowerData(); }

}  // namespace yx
