/*
 * Drives the contest against the gods, from the reset of the win count to the final success or
 * failure. Each fight updates the injuries of both sides, refreshes the cards and shows a result
 * whose confirm action decides what follows: the next fight, success once winTimes reaches
 * needWinTims, or failure when no sect can fight on. Either ending uploads the sects' states and
 * shows a final result, whose action closes the battle view.
 */
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "framework/core/events/event_listener_manager.h"
#include "framework/services/audio/audio_manager.h"
#include "game/activities/achievements/achievement_manager.h"
#include "game/model/player/record_store.h"
#include "game/model/tables.h"
#include "tower/babel_tower_manager.h"
#include "tower/hub/babel_tower_view.h"
#include "tower/soar/enter_world_battle_view.h"
#include "tower/soar/enter_world_result_view.h"

namespace yx {
namespace {

enum class Stage { OneGod, Final };

void ShowResult(Stage stage, bool won, std::string title, std::string content, Action<> next) {
  AudioManager::PlayEffect(won ? "battle_win" : "Battle_Fail");
  const bool isFinal = stage == Stage::Final;
  // The list's order is what the result view reads by index; its last entry asks for the
  // celebration, which only a final win gets.
  UIManager::ShowView<UIEnterWorldResultView>(
      {.arrayList = {std::move(title), std::move(content), won ? "Shijian_1_5" : "Shijian_1_1", std::move(next),
                     isFinal && won},
       .isFinal = isFinal});
}

void DoNextBattle() {
  if (const auto view = UIManager::GetSingletonView<UIEnterWorldBattleView>()) view->UpdateBattleInfo();
}

void DoEnterWorldWin() {
  UIManager::CloseView<UIEnterWorldBattleView>();
  if (const auto hub = UIManager::GetSingletonView<UIBabelTowerView>()) hub->UpdateEnterBtn();
}

/// Unlike those between towers, these injuries pile up.
MenpaiBattleResult HandleBattleWithGods(MenPaiSoarData& sect, MenPaiSoarData& god) {
  const BabelTowerManager::FightOutcome outcome = BabelTowerManager::HandleBattleMenpai(sect, god);
  sect.UpdateStateOverlay(outcome.attacker.newState);
  god.UpdateStateOverlay(outcome.defender.newState);
  return outcome.attacker.result;
}

}  // namespace

void BabelTowerManager::EnterWorldBattle() {
  winTimes = 0;
  needWinTims = static_cast<int>(Tables().Gods.size());
  UIManager::ShowView<UIEnterWorldBattleView>();
}

TowerSectPtr BabelTowerManager::GetSoarBattleSelectMenpai() {
  const TowerSectPtr strongest = GetMaxTotalFightMenpai(true);
  // A pick that has since reached frequentDeath is passed over for the strongest sect, and the
  // result is null when there is none.
  const bool pickCanFight = soarBattleSelectMenpai && soarBattleSelectMenpai->state != web::stateMenpai::frequentDeath;
  return pickCanFight ? soarBattleSelectMenpai : strongest;
}

bool BabelTowerManager::IsAllMenPaiFrequentDeath() { return !GetMaxTotalFightMenpai(true); }

TowerSectPtr BabelTowerManager::GetCurGodMenpai() {
  if (winTimes >= needWinTims) return nullptr;
  // Gods are built when first reached: with no wins and an empty list, row 0 is added, and the
  // first win leads to row 1. A god already built is returned again, so his injuries last into the
  // next fight.
  while (winTimes >= std::ssize(godMenPaiList)) {
    const GodsDefine& row = Tables().Gods.at(godMenPaiList.size());
    const TowerSectPtr& god = godMenPaiList.emplace_back(MakeBuiltInMenPai(row.ListXiuShi));
    god->fixedData.menpaiName = row.name;
    god->fixedData.icon = row.icon;
  }
  return godMenPaiList[winTimes];
}

void BabelTowerManager::BattleWithGods(TowerSectPtr selfMenpai, TowerSectPtr godMenpai) {
  // Every result other than Fail counts as a win.
  const bool won = HandleBattleWithGods(*selfMenpai, *godMenpai) != MenpaiBattleResult::Fail;
  const std::string& god = godMenpai->fixedData.menpaiName;
  // The cards show the new injuries even if the result is closed without going on.
  DoNextBattle();
  if (won) {
    ShowResult(Stage::OneGod, true, "战斗胜利", Format(Tuning().enterWorldBattleSuc, god),
               {this, &BabelTowerManager::OnClickSucContinue});
  } else {
    ShowResult(Stage::OneGod, false, "战斗失败", Format(Tuning().enterWorldBattleFail, god),
               {this, &BabelTowerManager::OnClickFailContinue});
  }
}

void BabelTowerManager::OnClickFailContinue() { IsAllMenPaiFrequentDeath() ? DoSoarFailAction() : DoNextBattle(); }

void BabelTowerManager::OnClickSucContinue() {
  // Checked before the survivors: with three gods, the third win succeeds even if it spent the
  // last sect that could fight.
  if (++winTimes >= needWinTims) return DoSoarSucAction();
  // The last sect may have spent itself on this win.
  OnClickFailContinue();
}

void BabelTowerManager::DoSoarSucAction() {
  // Neither upload is awaited, so the result appears without waiting for the cloud.
  Spawn(this, UpLoadAllMenpaiState());
  Spawn(this, UpLoadEnterRank());
  {
    // The tower's record and the count of soars must tell of the same soars.
    const RecordSet together(RecordStore());
    Local().newestSoarTime = StaticHelper::GetServerTime();
    LocalSave();
    MarkRankingsStale();
    AchievementManager::Instance().AddFengShenTimes(1, {});
  }
  ShowResult(Stage::Final, true, "飞升成功", Tuning().enterWorldResultSuc, &DoEnterWorldWin);
}

void BabelTowerManager::DoSoarFailAction() {
  Spawn(this, UpLoadAllMenpaiState());
  // Kept in a member because DoEnterWorldFail passes it on with the event once the player
  // confirms.
  downLvl = Random::Shared().Between(Tuning().enterWorldFailPunishment.X, Tuning().enterWorldFailPunishment.Y);
  // Must come before the upload, which sends the tower as it stands when it starts.
  Tower().AddLvl(-downLvl);
  Spawn(this, UpdateBabelTowerToServer());
  UpdateBabelTowerDefine();
  ShowResult(Stage::Final, false, "飞升失败", Tuning().enterWorldResultFail,
             {this, &BabelTowerManager::DoEnterWorldFail});
}

void BabelTowerManager::DoEnterWorldFail() {
  UIManager::CloseView<UIEnterWorldBattleView>();
  EventListenerManager::Trigger(kPlaySoarFail, downLvl);
}

}  // namespace yx
