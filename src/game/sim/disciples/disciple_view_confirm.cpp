/*
 * Carries out the choice made in the disciple list once the player confirms it: a fight, a spying
 * mission or a dismissal. Each path takes its people from Chosen, which reads the marks afresh,
 * and refuses or drops out when nobody is left. Fighting and spying also need the map view, which
 * holds the target, and do nothing without it.
 */
#include "engine/core/format.h"
#include "game/activities/world_map/map_attack_view.h"
#include "game/activities/world_map/map_view.h"
#include "game/model/sect/men_pai.h"
#include "game/model/tables.h"
#include "game/sim/battle/battle_process_view.h"
#include "game/sim/disciples/disciple_view.h"
#include "game/sim/helpers/ui_helper.h"
#include "game/sim/overview/show_menpai_view.h"

namespace yx {

// The modes that pick nobody, Show and Give, fall through without effect.
void UIDiscipleView::OnSureClick() {
  if (GetShowDiscipleType() == ShowDiscipleType::AttackSelect) return SendFighters();
  if (GetShowDiscipleType() == ShowDiscipleType::SpySelect) return ConfirmSpies();
  if (GetShowDiscipleType() == ShowDiscipleType::LayOff) return LayOff();
}

FriarList UIDiscipleView::Chosen() const {
  // Reads the full list, so disciples marked under another tab are included even when they are not
  // in view.
  FriarList chosen = FriarHelper::Selected(Ui().kFriarList);
  Sect().DropLeavers(chosen);
  // The master may fight, but he neither spies nor is dismissed.
  if (GetShowDiscipleType() != ShowDiscipleType::AttackSelect) {
    std::erase_if(chosen, [](const FriarPtr& friar) { return friar->isMaster; });
  }
  return chosen;
}

void UIDiscipleView::SendFighters() {
  const FriarList fighters = Chosen();
  if (fighters.empty()) return UIHelper::ShowToast("参战人数不能为零");
  const auto map = UIManager::GetSingletonView<UIMapView>();
  if (!map) return;
  // The map gets the fighters before either route begins. A robbery closes this list and plays at
  // once, while an attack opens a second view on top and leaves the list open.
  map->SetBattleFriarList(fighters);
  if (map->Ui().attackType == UIMapController::kRob) {
    Close();
    UIBattleProcessView::Play(&StaticHelper::DoAttackXianMen);
  } else if (map->Ui().attackType == UIMapController::kAttack) {
    UIManager::ShowView<UIMapAttackSecondView>({.xianMenID = map->Ui().idMapCurrClick});
  }
}

void UIDiscipleView::ConfirmSpies() {
  const size_t spies = Chosen().size();
  if (spies == 0) return UIHelper::ShowToast("刺探人数不能为零");
  // One spy leaves without a question; two or more need a confirmation, after which SendSpies
  // calls Chosen again.
  if (spies == 1) return SendSpies();
  ShowSelect("参与刺探的弟子", "刺探敌情无论成败，弟子都将有去无回，是否确定要派多名弟子前往？",
             {Showing(), [this] { SendSpies(); }});
}

void UIDiscipleView::SendSpies() {
  const auto map = UIManager::GetSingletonView<UIMapView>();
  if (!map) return;
  const bool isSuccess = StaticHelper::SpyMenpai(map->Ui().idMapCurrClick, Chosen());
  Close();
  // Spies never come back, whatever they learn: both bars count them out at once.
  map->RefreshTopBar();
  UIHelper::RefreshMainUIInfo();
  UIHelper::ShowToast(isSuccess ? "刺探成功" : "刺探失败");
  if (const auto look = UIManager::GetSingletonView<UIMapLookView>(); look && isSuccess) look->AfterSpySuc();
}

void UIDiscipleView::LayOff() {
  const FriarList leavers = Chosen();
  // The leavers are collected before closing. With none chosen, confirming simply closes the list.
  Close();
  if (leavers.empty()) return;
  std::string names;
  for (const FriarPtr& friar : leavers) {
    // The separator is left out while names is still empty, so two leavers read as "A, B", each
    // name in colour.
    names += Format("{0}<color=#3FC4FDFF>{1}</color>", names.empty() ? "" : ", ", friar->name);
  }
  Sect().RemoveFriars(leavers);
  ShowPop("遣散弟子", Format(Tuning().ContentDismiss, Sect().NameGuild, names));
  UIHelper::RefreshMainUIInfo();
  UIShowMenpaiView::RefreshTopBar();
}

}  // namespace yx
