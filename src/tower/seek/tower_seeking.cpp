/*
 * Runs a seek in two steps: Seeking draws a weighted outcome and keeps it in curSeekDefine, then
 * DoSeekAction takes it out, charges power and carries it out. Attack and steal match opponents,
 * show a selection view and wait until curSelecTowerSeekData is set. The match also sets
 * isUseRobet, which later decides whether the pick is handled as a robot or a player. A branch
 * that ends in false gets the power refunded.
 */
#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/core/saturate.h"
#include "framework/core/events/event_listener_manager.h"
#include "framework/core/json_mapper.h"
#include "game/model/game_toast.h"
#include "game/model/tables.h"
#include "tower/babel_tower_manager.h"
#include "tower/seek/seek_select_views.h"
#include "tower/tower_widgets.h"

namespace yx {
namespace {

constexpr int kLargeCoinTier = 3;

/// `count` different robots, or none when the table has fewer.
std::vector<web::TowerSeekData> MakeMatchRobetData(int count) {
  // A copy, because each drawn row is erased from it so that it cannot come up twice.
  std::vector<RobotDefine> undrawn = Tables().Robot;
  std::vector<web::TowerSeekData> towers;
  if (std::ssize(undrawn) < count) return towers;
  while (std::ssize(towers) < count) {
    const auto robot = undrawn.begin() + Random::Shared().Index(std::ssize(undrawn));
    towers.push_back({std::to_string(robot->ID), RobotTower(*robot)});
    undrawn.erase(robot);
  }
  return towers;
}

}  // namespace

web::TowerData RobotTower(const RobotDefine& robot) {
  return {robot.name, robot.icon, robot.coin, robot.lvl, robot.define};
}

const SeekingDefine* BabelTowerManager::Seeking() {
  const std::vector<SeekingDefine>& outcomes = Tables().Seeking;
  if (outcomes.empty()) return nullptr;
  std::vector<int> seekWeightList;
  for (const SeekingDefine& outcome : outcomes) seekWeightList.push_back(outcome.Weight);
  return curSeekDefine = &outcomes[StaticHelper::GetWeightRandomValue(seekWeightList)];
}

Task<> BabelTowerManager::DoSeekAction() {
  // Taking the outcome out means that a second call without a new draw returns before any power is
  // spent.
  const SeekingDefine* outcome = std::exchange(curSeekDefine, nullptr);
  if (!outcome) co_return;
  SetPower(GetPower() - Tuning().SeekingEachSpend);
  bool done = true;
  switch (outcome->SeekingKarma) {
    case SeekingKarma::AddSprite:
      done = AddSprite(outcome->EffValue);
      break;
    case SeekingKarma::AddCoin:
      EventListenerManager::Trigger(kPlayCoin, CoinAnimation(outcome->Lvl == kLargeCoinTier));
      done = co_await AddCoin(outcome->EffValue);
      break;
    case SeekingKarma::Attack:
      done = co_await DoAttack();
      break;
    case SeekingKarma::Define:
      done = co_await DoDefine();
      break;
    case SeekingKarma::Steal:
      done = co_await DoSteal();
      break;
    // The flag stays true here, so an empty draw still costs its power.
    default:
      ShowGameToast("本次寻缘轮空");
  }
  if (!done) SetPower(GetPower() + Tuning().SeekingEachSpend);
}

Task<std::vector<web::TowerSeekData>> BabelTowerManager::MatchOpponents(web::SeekType seekType, int count) {
  // An earlier pick left in place would satisfy AwaitPick at once, before the player has chosen.
  curSelecTowerSeekData.reset();
  const std::vector<web::TowerSeekData> players = co_await MatchSeekUsers(seekType, count);
  // Too few players drops them all: with a count of 3 and two players found, the list becomes
  // three robots, or empty if the table has fewer than three.
  isUseRobet = std::ssize(players) < count;
  co_return isUseRobet ? MakeMatchRobetData(count) : players;
}

Task<web::TowerSeekData> BabelTowerManager::AwaitPick() {
  co_await WaitUntil([this] { return curSelecTowerSeekData.has_value(); });
  co_return *curSelecTowerSeekData;
}

Task<bool> BabelTowerManager::DoAttack() {
  const std::vector<web::TowerSeekData> towers = co_await MatchOpponents(web::SeekType::attack, attackMatchNum);
  if (towers.empty()) {
    StaticHelper::DebugGreen("攻击匹配人数不足", StaticHelper::enumLogType::Error);
    co_return false;
  }
  UIManager::ShowView<UISeekSelectAttackView>({.towerSeekDataList = towers});
  const web::TowerSeekData picked = co_await AwaitPick();
  if (isUseRobet) co_return co_await BattleWithRobet(picked.userId);
  co_return co_await BattleWithPlayer(picked.userId, true);
}

Task<bool> BabelTowerManager::DoSteal() {
  const std::vector<web::TowerSeekData> towers = co_await MatchOpponents(web::SeekType::rob, robMatchNum);
  if (towers.empty()) {
    StaticHelper::DebugGreen("盗取匹配敌人失败", StaticHelper::enumLogType::Error);
    co_return false;
  }
  UIManager::ShowView<UISeekSelectRobView>({.towerSeekDataList = towers});
  web::TowerSeekData picked = co_await AwaitPick();
  // Read before GetRobCoin adds the gain, so that a failed report can put it back.
  const int coinBefore = Tower().coin;
  const RobTake take = GetRobCoin(picked, towers);
  if (!co_await ReportRobResult(isUseRobet ? std::nullopt : std::optional(picked), take)) {
    Tower().coin = coinBefore;
    EventListenerManager::Trigger(kRobFailed);
    co_return false;
  }
  // A report does not store the reporter's own tower.
  Spawn(this, UpdateBabelTowerToServer());
  EventListenerManager::Trigger(kRobResult, take.isMax, take.gain, picked.userId);
  co_return true;
}

// The cap is the base times a factor chosen by how many other candidates are richer. A player
// loses no more than he has, while the robber gains at least the base. With a base of 100 and a
// factor of 3, a victim holding 250 loses 250 and the robber gains 250; one holding 40 loses 40
// and the robber gains 100.
BabelTowerManager::RobTake BabelTowerManager::GetRobCoin(web::TowerSeekData& towerRobData,
                                                         const std::vector<web::TowerSeekData>& towerRobDataList) {
  web::TowerData& victim = towerRobData.towerData.value();
  const auto richer = std::ranges::count_if(towerRobDataList, [&](const web::TowerSeekData& other) {
    return other.userId != towerRobData.userId && other.towerData->coin > victim.coin;
  });
  const int64_t factor = richer < std::ssize(robCoinFactors) ? robCoinFactors[richer] : 1;
  const int base = Tuning().menpaiRobCoinFactor;
  // The product stays 64-bit until Saturate narrows it, and clamp needs it not to be negative.
  const int amount = std::clamp(victim.coin, 0, Saturate<int>(factor * base));
  RobTake take{.gain = std::max(amount, base), .isMax = richer == 0};
  if (!isUseRobet) {
    victim.AddCoin(-amount);
    take.eventData = JsonMapper::ToJson(web::RobEventData{amount});
    take.resultInfo = Format("被盗取通天币，数量：{0}", amount);
  }
  Tower().AddCoin(take.gain);
  return take;
}

}  // namespace yx
