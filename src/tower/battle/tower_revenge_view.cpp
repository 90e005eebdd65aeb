/*
 * Lists the attacks on the player's tower and lets the player strike back. Rows are drawn from a
 * copy of attackInfos, while the revenges left are read from the local records each time a row is
 * filled or tapped. A tap fights if a revenge is left, plays a video if that is still open, and
 * otherwise refuses. A fight that comes about is counted and saved before the view closes; a
 * rewarded video adds revenges and redraws the rows.
 */
#include "tower/battle/tower_revenge_view.h"

#include "engine/core/format.h"
#include "engine/tasks/completion.h"
#include "framework/services/clock/date_time_util.h"
#include "game/model/game_toast.h"
#include "game/model/tables.h"
#include "monetisation/ads/sdk_helper.h"
#include "tower/babel_tower_manager.h"
#include "tower/battle/tower_battle_result_view.h"
#include "tower/hub/babel_tower_view.h"
#include "tower/tower_widgets.h"

namespace yx {
namespace {

BabelTowerData& OwnTower() { return BabelTowerManager::Instance().curBabelTowerData; }

// An attack without a record is treated as if its video had been played, so its row never offers
// one.
AttackRevengeRecord RecordOf(const web::AttackInfo& attack) {
  const AttackRevengeRecord* record = OwnTower().local->GetAttackRevengeRecord(attack.index);
  return record ? *record : AttackRevengeRecord{.aDPlayTimes = 1};
}

// Runs once the video has ended, so the record is looked up afresh and may be gone. If
// revengeVedioAddTimes were 2, a record with times 0 and aDPlayTimes 0 would become 2 and 1: two
// fights, and no second video.
void GrantVideoRevenges(int64_t attackIndex) {
  AttackRevengeRecord* record = OwnTower().local->GetAttackRevengeRecord(attackIndex);
  if (!record) return;
  record->times += Tuning().revengeVedioAddTimes;
  record->aDPlayTimes = 1;
  BabelTowerManager::LocalSave();
  if (const auto view = UIManager::GetSingletonView<UITowerRevengeView>()) {
    view->Ui().uiTowerRevengeScrollView->Refresh();
  }
}

/// Fights, and counts the revenge if it came about.
Task<bool> TakeRevenge(web::AttackInfo attack) {
  // A fight that did not come about returns before the record is touched, so it costs no revenge.
  if (!co_await WhileBusy(BabelTowerManager::Instance().DoRevenge(attack))) co_return false;
  OwnTower().local->UpdateAttackRevengeRecord(attack.index, -1);
  BabelTowerManager::LocalSave();
  UITowerTopInfoBase::RefreshTopUIInfo();
  if (const auto hub = UIManager::GetSingletonView<UIBabelTowerView>()) hub->UpdateTowerShow();
  co_return true;
}

/// Shows the report of a past attack again.
Task<> OnDetailBattleInfoClick(web::AttackInfo attack) {
  if (!RequireNetwork()) co_return;
  const auto enemy = co_await BabelTowerManager::GetEnemyBabelTowerData(attack.id);
  if (!enemy || !enemy->towerData || enemy->menPaiSoarDatas.empty()) co_return ShowGameToast("敌方通天塔数据异常");
  const TowerSectPtr attacker = FindTowerSect(*enemy, attack.menpaiId);
  if (!attacker) co_return ShowGameToast(Format("敌方通天塔门派数据不存在, ID：{0}", attack.menpaiId));
  // Checked before the own tower's sects and its safeTowerData are read below.
  if (!BabelTowerManager::Instance().IsUnlock()) co_return ShowGameToast("我方通天塔数据异常");
  const TowerSectPtr defender = FindTowerSect(OwnTower(), attack.myMenPaiId);
  if (!defender) co_return ShowGameToast(Format("我方通天塔门派数据不存在, ID：{0}", attack.myMenPaiId));
  const std::optional<std::string> info = BabelTowerManager::GetBattleResultInfo(attack.battleResult);
  if (!info) co_return ShowGameToast("战斗信息错误");
  UITowerBattleResultView::Open(
      static_cast<MenpaiBattleResult>(attack.battleResult),
      BabelTowerManager::ShowMenpaiBattleResult({enemy->towerData->name, attacker, attack.state},
                                                {OwnTower().safeTowerData->name, defender, attack.myState}, *info));
}

}  // namespace

void ItemAttackInfo::UpdateContent(const web::AttackInfo& attackInfo) {
  btnDetailBattleInfo->SetActive(false);
  ShowIcon(*imgIcon, attackInfo.icon);
  txtName->SetText(PlainText(attackInfo.name));
  txtInfo->SetText(DateTimeUtil::TimeStampToDateTime(attackInfo.time).ToString("yyyyMMdd") + ", " +
                   PlainText(attackInfo.result));
  txtVedioRevengeInfo->SetText(Format("报复+{0}", Tuning().revengeVedioAddTimes));
  const AttackRevengeRecord record = RecordOf(attackInfo);
  // The same tests decide a tap in OnRevengeTapped. Times 1 shows 报复1/1; times 0 with aDPlayTimes
  // 0 shows the video instead; times 0 with aDPlayTimes 1 shows 报复0/1.
  const bool offersVideo = record.times <= 0 && record.aDPlayTimes <= 0;
  txtRevengeInfo->SetText(Format("报复{0}/1", record.times));
  txtRevengeInfo->SetActive(!offersVideo);
  objVedio->SetActive(offersVideo);
}

void UITowerRevengeView::OnShow() {
  isRevenging = false;
  Ui().closeBtn->onClick.SetListener({this, &UIView::CloseSelf});
  const std::vector<web::AttackInfo> attacks = OwnTower().attackInfos;
  Ui().uiTowerRevengeScrollView->Show<ItemAttackInfo>(attacks.size(), [this, attacks](ItemAttackInfo& row, int index) {
    const web::AttackInfo& attack = attacks[index];
    row.UpdateContent(attack);
    row.btnRevenge->onClick.SetListener([this, attack] { OnRevengeTapped(attack); });
    row.btnDetailBattleInfo->onClick.SetListener([this, attack] { Spawn(Showing(), OnDetailBattleInfoClick(attack)); });
  });
  Ui().uiTowerRevengeScrollView->ScrollToTop();
}

void UITowerRevengeView::OnRevengeTapped(const web::AttackInfo& attack) {
  const AttackRevengeRecord record = RecordOf(attack);
  if (record.times > 0) return Spawn(Showing(), DoRevenge(attack));
  if (record.aDPlayTimes != 0) return ShowGameToast("复仇次数已用完");
  // The callback keeps the index and not the view, which may be closed when the video ends.
  SDKHelper::WatchAd(
      [index = attack.index](bool rewarded) { rewarded ? GrantVideoRevenges(index) : StaticHelper::ShowAdFailMsg(); },
      SDKHelper::eAdTriggerType::TowerRevenge);
}

Task<> UITowerRevengeView::DoRevenge(web::AttackInfo attack) {
  if (isRevenging || !RequireNetwork()) co_return;
  // Set before the wait, so a second tap during the fight returns above.
  isRevenging = true;
  // The fight is handed to kApplication, so that counting and saving the revenge do not hang on
  // this view staying open.
  const bool taken = co_await Shielded(kApplication, TakeRevenge(attack));
  isRevenging = false;
  taken ? Close() : ShowGameToast("复仇失败");
}

}  // namespace yx
