/*
 * Shows the current god and the player's chosen sect on two cards and wires the buttons that
 * select a sect, fight or give up. The view keeps no contest state: each refresh and each
 * challenge asks BabelTowerManager for the current pair.
 */
#include "tower/soar/enter_world_battle_view.h"

#include "game/model/game_toast.h"
#include "game/sim/battle/battle_process_view.h"
#include "tower/babel_tower_manager.h"
#include "tower/sects/tower_men_pai_view.h"
#include "tower/tower_widgets.h"

namespace yx {
namespace {

void Challenge() {
  BabelTowerManager& manager = BabelTowerManager::Instance();
  const TowerSectPtr own = manager.GetSoarBattleSelectMenpai();
  const TowerSectPtr god = manager.GetCurGodMenpai();
  if (!own || !god) return ShowGameToast("飞升队伍数据状态异常");
  // The callback holds both pointers, so BattleWithGods gets the pair taken here even if the
  // selection changes in the meantime.
  UIBattleProcessView::Play([own, god] { BabelTowerManager::Instance().BattleWithGods(own, god); });
}

void AskToGiveUp() {
  ShowSelect("认输", "认输这此次挑战八方诸神失败，将会有雷劫降下，确认么？",
             [] { BabelTowerManager::Instance().DoSoarFailAction(); });
}

}  // namespace

void ItemEnterWorldBattle::ShowUI(std::shared_ptr<const MenPaiSoarData> sect) {
  if (sect) sect_ = std::move(sect);
  // Still null only if no sect was ever given; the widgets then stay as they are.
  if (!sect_) return;
  const web::MenPaiFixedData& fixed = sect_->fixedData;
  ShowIcon(*imgIcon, fixed.icon.empty() ? fixed.headIcon : fixed.icon);
  txtName->SetText(PlainText(fixed.menpaiName));
  txtForce->SetText(StaticHelper::ToShowNumber(fixed.totalFightValue));
  txtStatue->SetText(sect_->GetStateStr());
}

void UIEnterWorldBattleView::OnShow() {
  Ui().btnSelect->onClick.SetListener(
      [] { UIManager::ShowView<UITowerMenPaiView>({.showMenpaiType = ShowMenpaiType::BattleSelect}); });
  Ui().btnChallenge->onClick.SetListener(&Challenge);
  Ui().btnFail->onClick.SetListener(&AskToGiveUp);
  Ui().BindTopMenPai();
  UpdateBattleInfo();
}

void UIEnterWorldBattleView::UpdateBattleInfo() {
  // After the last win there is no current god, and the card goes on showing the one just beaten.
  Ui().itemEnterWorldBattle[0]->ShowUI(BabelTowerManager::Instance().GetCurGodMenpai());
  UpdateSelfMenpai();
}

void UIEnterWorldBattleView::UpdateSelfMenpai() {
  Ui().itemEnterWorldBattle[1]->ShowUI(BabelTowerManager::Instance().GetSoarBattleSelectMenpai());
}

}  // namespace yx
