/*
 * Fights the player's sect against another player's tower or a robot, then reports and shows the
 * outcome. BattleWithPlayer and BattleWithRobet prepare the enemy, and either spend the attack on
 * its protective formation or go on to FightAndReport. There HandleBattle applies the result to
 * both sides in memory, the report is awaited, and only an accepted one leads to the tower upload
 * and the battle screens. Sects are held by shared pointer, so state changes show through each
 * holder; values from before the fight must be copied first.
 */
#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/number_parsing.h"
#include "engine/core/random.h"
#include "engine/core/saturate.h"
#include "framework/core/json_mapper.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/sect/men_pai.h"
#include "game/model/tables.h"
#include "game/sim/battle/battle_process_view.h"
#include "tower/babel_tower_manager.h"
#include "tower/battle/tower_battle_result_view.h"
#include "tower/tower_widgets.h"

namespace yx {
namespace {

using web::stateMenpai;

constexpr double kFormationBreakSeconds = 1.2;

/// The outcome with the stronger side as the attacker.
BabelTowerManager::FightOutcome Overpower(int64_t stronger, int64_t weaker) {
  using enum MenpaiBattleResult;
  using enum stateMenpai;
  // The multiplication saturates, so a huge force cannot wrap round and turn the comparison. A
  // weaker side of 0 gives a bound of 0, hence an absolute win even for 0 against 0.
  if (stronger >= SaturatingMultiply(weaker, Tuning().pecentNoHurtRadio)) {
    return {{AbsoluteWin, fit}, {Fail, frequentDeath}};
  }
  // Reached only below the first bound. There, 200 against 100 is a great win and 199 against 100
  // a normal one.
  if (stronger >= SaturatingMultiply(weaker, 2)) return {{greatWin, injuredLight}, {Fail, injuredHard}};
  return {{NormalWin, injuredLight}, {Fail, injuredLight}};
}

/// A fit sect if there is one, else any; null for a tower without sects.
TowerSectPtr SelectEnemyMenPai(const BabelTowerData& tower) {
  std::vector<TowerSectPtr> fit;
  for (const TowerSectPtr& sect : tower.menPaiSoarDatas) {
    // Refreshed before the test, since an injury may have run out since the state was stored.
    sect->UpdateStateByTime();
    if (sect->state == stateMenpai::fit) fit.push_back(sect);
  }
  const std::vector<TowerSectPtr>& choice = fit.empty() ? tower.menPaiSoarDatas : fit;
  // With states fit, injured, fit the draw is between the first and the third; with no fit sect it
  // is among them all.
  return choice.empty() ? nullptr : choice[Random::Shared().Index(std::ssize(choice))];
}

std::string AttackEventText(const MenPaiSoarData& sect) {
  return JsonMapper::ToJson(web::AttackEventData{sect.totalFight, static_cast<int>(sect.state), sect.id});
}

// Copies the state as a number while the sect itself stays shared, so this must be called before
// the fight for oldState to mean the state before it.
BabelTowerManager::BattleSide SideOf(const web::TowerData& tower, const TowerSectPtr& sect) {
  return {tower.name, sect, static_cast<int>(sect->state)};
}

}  // namespace

TowerSectPtr BabelTowerManager::GetMaxTotalFightMenpai(bool skipDying) {
  TowerSectPtr strongest;
  for (const TowerSectPtr& sect : curBabelTowerData.menPaiSoarDatas) {
    sect->UpdateStateByTime();
    if (skipDying && sect->state == stateMenpai::frequentDeath) continue;
    // The strict comparison leaves a tie with the earlier sect. Force is weighed by state, so an
    // injured sect may lose to a nominally weaker one.
    if (!strongest || sect->GetTotalFightValueByStatus() > strongest->GetTotalFightValueByStatus()) strongest = sect;
  }
  return strongest;
}

TowerSectPtr BabelTowerManager::GetAttackMenPaiSoarData() {
  // Runs even when the player has picked, because it also refreshes the states of the tower's
  // sects.
  const TowerSectPtr strongest = GetMaxTotalFightMenpai();
  return attackMenPaiSoarData ? attackMenPaiSoarData : strongest;
}

// Builds a full sect only to read its totals. State and name are not filled in here;
// BattleWithRobet sets the state.
TowerSectPtr BabelTowerManager::MakeBuiltInMenPai(const std::vector<Vec2>& listXiuShi) {
  const MenPaiPtr host = UserDataManager::MakeMenPai(listXiuShi);
  auto sect = std::make_shared<MenPaiSoarData>();
  sect->totalFight = sect->fixedData.totalFightValue = host->totalfightValue;
  sect->fixedData.friarCount = static_cast<int>(host->listFriar.size());
  sect->fixedData.recordFriars = host->CountRecordFriars();
  return sect;
}

BabelTowerManager::FightOutcome BabelTowerManager::HandleBattleMenpai(const MenPaiSoarData& attacker,
                                                                      const MenPaiSoarData& defender) {
  const int64_t attack = attacker.GetTotalFightValueByStatus();
  const int64_t defence = defender.GetTotalFightValueByStatus();
  // A tie goes to the attacker. Otherwise the roles are swapped for Overpower and swapped back:
  // 100 attacking 250 is judged as 250 over 100, and the attacker receives the loser's half.
  if (attack >= defence) return Overpower(attack, defence);
  const auto [winner, loser] = Overpower(defence, attack);
  return {loser, winner};
}

int BabelTowerManager::GetBattleCoinByResult(MenpaiBattleResult result) {
  constexpr float kShares[] = {4, 3, 1, 0.5f};
  const auto index = static_cast<size_t>(result);
  // The cast turns a negative result into a huge index, so this one test covers both ends. With a
  // factor of 100, index 1 pays 300 and index 3 pays 50.
  if (index >= std::size(kShares)) return 0;
  return Saturate<int>(kShares[index] * static_cast<float>(Tuning().menpaiBattleCoinFactor));
}

BabelTowerManager::BattleSummary BabelTowerManager::HandleBattle(MenPaiSoarData& attacker, web::TowerData& enemyTower,
                                                                 MenPaiSoarData& defender) {
  const FightOutcome outcome = HandleBattleMenpai(attacker, defender);
  attacker.UpdateState(outcome.attacker.newState);
  defender.UpdateState(outcome.defender.newState);
  const MenpaiBattleResult result = outcome.attacker.result;
  // The enemy cannot lose more than it has: a share of 300 against 120 coins moves 120, and a
  // negative balance moves nothing.
  const int coin = std::min(GetBattleCoinByResult(result), std::max(enemyTower.coin, 0));
  // A beaten defender drops a level, while a failed attack costs neither tower one.
  const int levels = result == MenpaiBattleResult::Fail ? 0 : -1;
  Tower().AddCoin(coin);
  enemyTower.AddCoin(-coin);
  enemyTower.AddLvl(levels);
  return {result,
          Format("我方门派: {0}，{1} ，{2}", PlainText(attacker.fixedData.menpaiName), attacker.GetStateStr(),
                 MakeBattleMsg(result, coin, 0)),
          MakeBattleMsg(outcome.defender.result, -coin, levels)};
}

Task<bool> BabelTowerManager::BattleWithPlayer(std::string selectUserId, bool defent) {
  std::optional<BabelTowerData> enemy = co_await GetEnemyBabelTowerData(selectUserId);
  const TowerSectPtr enemySect = enemy && enemy->towerData ? SelectEnemyMenPai(*enemy) : nullptr;
  if (!enemySect) {
    StaticHelper::DebugGreen("拉取敌方数据失败");
    co_return false;
  }
  const TowerSectPtr sect = GetAttackMenPaiSoarData();
  // The formation takes the blow only if the caller asked for it and the enemy still has one;
  // DoRevenge never asks.
  if (!defent || enemy->towerData->define <= 0) co_return co_await FightAndReport(sect, *enemy, enemySect, false);

  // Changes just the fetched copy, which the report then carries, so a failed report leaves
  // nothing to undo on the device.
  enemy->towerData->AddDefine(-1);
  if (!co_await ReportMenPaiDefineResult(*enemy, AttackEventText(*sect), "被破坏了护山大阵")) {
    StaticHelper::DebugGreen("破坏大阵，上报数据失败");
    co_return false;
  }
  co_await ShowMenpaiDefineResult(sect, SideOf(*enemy->towerData, enemySect));
  co_return true;
}

Task<bool> BabelTowerManager::BattleWithRobet(std::string selectUserId) {
  // Robots are matched under their table id written as text; an id that is not wholly a number, or
  // has no row, ends the attack with false.
  const std::optional<int> id = ParseExactly<int>(selectUserId);
  const RobotDefine* robot = id ? Tables().GetRobotByID(*id) : nullptr;
  if (!robot) co_return false;
  const TowerSectPtr sect = GetAttackMenPaiSoarData();
  const TowerSectPtr robotSect = MakeBuiltInMenPai(robot->ListXiuShi);
  robotSect->state = static_cast<stateMenpai>(robot->state);
  robotSect->isRobet = true;
  // A robot's formation absorbs the attack whatever the caller wanted, and that path sends no
  // report.
  if (robot->define <= 0) co_return co_await FightAndReport(sect, {.towerData = RobotTower(*robot)}, robotSect, true);
  co_await ShowMenpaiDefineResult(sect, SideOf(RobotTower(*robot), robotSect));
  co_return true;
}

Task<bool> BabelTowerManager::FightAndReport(TowerSectPtr sect, BabelTowerData enemy, TowerSectPtr enemySect,
                                             bool isRobot) {
  // HandleBattle writes through the shared sect and the player's tower, so both are copied here to
  // be put back if the report fails.
  const MenPaiSoarData sectBefore = *sect;
  const int coinBefore = Tower().coin;
  const BattleSide attacker = SideOf(Tower(), sect);
  const BattleSide defender = SideOf(*enemy.towerData, enemySect);
  const BattleSummary battle = HandleBattle(*sect, *enemy.towerData, *enemySect);
  // The enemy is passed after the fight and so carries its losses, while the event text describes
  // the attacking sect as it was before.
  if (!co_await ReportMenPaiBattleResult(attacker, isRobot ? std::nullopt : std::optional(enemy), defender,
                                         AttackEventText(sectBefore), battle)) {
    *sect = sectBefore;
    Tower().coin = coinBefore;
    co_return false;
  }
  // A report does not store the reporter's own tower.
  Spawn(this, UpdateBabelTowerToServer());
  const std::vector<std::string> texts = ShowMenpaiBattleResult(attacker, defender, battle.attackerText);
  // The callback keeps its own copies, as this coroutine may have finished by the time the battle
  // screen calls it.
  UIBattleProcessView::Play([result = battle.result, texts] { UITowerBattleResultView::Open(result, texts); });
  co_return true;
}

Task<> BabelTowerManager::ShowMenpaiDefineResult(TowerSectPtr sect, BattleSide defender) {
  UIManager::ShowView<UIPlayDefineView>();
  co_await Delay(kFormationBreakSeconds);
  // Breaking a formation has no fight result of its own; NormalWin gives the report its winning
  // sound and picture.
  UITowerBattleResultView::Open(MenpaiBattleResult::NormalWin, MakeDefineResult(SideOf(Tower(), sect), defender));
}

}  // namespace yx
