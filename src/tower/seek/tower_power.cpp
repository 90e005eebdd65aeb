/*
 * Keeps the player's power, its recovery over time and its refill by video, and adds coins and
 * formations to the tower. Changes of power go through SetPower, which clamps, keeps the recovery
 * clock, tells the listeners and saves. Coins and formations change the tower first and are then
 * sent to the server.
 */
#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/saturate.h"
#include "framework/core/events/event_listener_manager.h"
#include "game/model/game_toast.h"
#include "game/model/tables.h"
#include "tower/babel_tower_manager.h"

namespace yx {

int BabelTowerManager::GetPower() const { return Local().power; }

bool BabelTowerManager::PowerIsMax() const { return GetPower() >= Tuning().BabelMaxSprite; }

void BabelTowerManager::SetPower(int Power) {
  BabelTowerDataLocal& local = Local();
  // An unchanged value causes no event and no save.
  if (Power == local.power) return;
  local.power = std::max(std::min(Power, Tuning().BabelMaxSprite), 0);
  if (PowerIsMax()) {
    // A start time of 0 means that no recovery is running.
    local.powerUpdateTime = 0;
  } else if (local.powerUpdateTime == 0) {
    // A start that is already running is kept, so spending more power does not lengthen the wait
    // for the next point.
    local.powerUpdateTime = StaticHelper::GetServerTime();
  }
  EventListenerManager::Trigger(kUpdatePower);
  LocalSave();
}

void BabelTowerManager::UpdatePower() {
  // The interval is a divisor below, so it must be above 0.
  if (!verticalDefine || verticalDefine->SpriteRecoverInterval <= 0) return;
  BabelTowerDataLocal& local = Local();
  if (PowerIsMax() || local.powerUpdateTime == 0) return;
  const int now = StaticHelper::GetServerTime();
  const int64_t elapsed = int64_t{now} - powerStart_.Since(local.powerUpdateTime, now);
  // Only whole points count: 700 seconds at an interval of 300 give 2.
  const int64_t points = elapsed / verticalDefine->SpriteRecoverInterval;
  if (points < 1) return;
  // The next point takes a whole interval from now.
  local.powerUpdateTime = 0;
  // SetPower finds the 0 set above and stamps the present time, unless the new points fill the
  // power up.
  SetPower(Saturate<int>(local.power + points));
}

int BabelTowerManager::GetRecoverNeedTime() {
  const int now = StaticHelper::GetServerTime();
  // With an interval of 300, a start of 1000 and a time of 1120, 180 seconds remain. The result
  // can be negative when a point is overdue.
  return Saturate<int>(int64_t{Tuning().SpriteRecoverInterval} + powerStart_.Since(Local().powerUpdateTime, now) - now);
}

int BabelTowerManager::iWatchPowerADTimes() {
  BabelTowerDataLocal& local = Local();
  // Reading the count also resets it on a new day, so callers need no reset of their own.
  if (StaticHelper::IsTimeStampPassOneDay(local.powerADWatchTimeStamp)) {
    local.powerADWatchTimeStamp = StaticHelper::GetDayStamp();
    local.PowerADWatchTimes = 0;
  }
  return local.PowerADWatchTimes;
}

bool BabelTowerManager::IsCanWatchPowerAD() { return iWatchPowerADTimes() < Tuning().SeekingADLimit; }

void BabelTowerManager::AdSetPower() {
  SetPower(Tuning().BabelMaxSprite);
  // The count is read before it is raised, so the first video of a new day is stored as 1.
  const int watched = iWatchPowerADTimes();
  BabelTowerDataLocal& local = Local();
  // Without a stamp yet, the first video sets the day to which the count belongs.
  if (watched == 0 && local.powerADWatchTimeStamp == 0) local.powerADWatchTimeStamp = StaticHelper::GetDayStamp();
  local.PowerADWatchTimes = watched + 1;
  LocalSave();
}

bool BabelTowerManager::AddSprite(int amount) {
  SetPower(SaturatingAdd32(GetPower(), amount));
  ShowGameToast(Format("增加体力：{0}", amount));
  return true;
}

Task<bool> BabelTowerManager::AddCoin(int addCoin) {
  // Without a tower there is nothing to add to, and the caller learns it from the false.
  if (!curBabelTowerData.safeTowerData) co_return false;
  Tower().AddCoin(addCoin);
  co_await UpdateBabelTowerToServer();
  ShowGameToast(Format("通天币增加：{0}", addCoin));
  co_return true;
}

Task<bool> BabelTowerManager::DoDefine() {
  // Expects a current tower. At the limit only the toast appears, and the answer is still true.
  if (Tower().define >= Tuning().BabelMaxDefine) {
    ShowGameToast("护山大阵数量已达到最大值");
    co_return true;
  }
  Tower().AddDefine(1);
  co_await UpdateBabelTowerToServer();
  ShowGameToast("护山大阵+1");
  co_return true;
}

}  // namespace yx
