/*
 * Serves three dialogs with one OnShow, which finds the place and the map view, draws the place
 * and then lets AfterOpenUI add what differs. The attack and rob dialogs note their kind on the
 * map's controller and go on to picking disciples. The second attack dialog sets both squads side
 * by side and starts the battle.
 */
#include "game/activities/world_map/map_attack_view.h"

#include "engine/core/format.h"
#include "game/activities/world_map/map_view.h"
#include "game/model/tables.h"
#include "game/sim/battle/battle_process_view.h"
#include "game/sim/disciples/disciple_view.h"
#include "game/sim/helpers/ui_helper.h"

namespace yx {

void UIMapAttackView::OnShow() {
  UIMapAttackController& ui = Ui();
  ui.ButtonReturn->onClick.SetListener({this, &UIMapAttackView::OnCloseSelf});
  ui.BtnClose->onClick.SetListener({this, &UIMapAttackView::OnCloseSelf});
  ui.ButtonConfirm->onClick.SetListener({this, &UIMapAttackView::OnAttackClick});

  xianMenDefine = StaticHelper::GetXianMenByID(Args().xianMenID);
  uiMapView = UIManager::GetSingletonView<UIMapView>();
  // AfterOpenUI is reached only with both pointers set, so the overrides use them untested. The
  // buttons are wired before this, so the dialog can still be closed.
  if (!xianMenDefine || !uiMapView) return;
  UIHelper::ShowMapItem(ui.textName, ui.icon, *xianMenDefine);
  const int64_t strength = StaticHelper::GetMenpaiTotalFightValue(xianMenDefine->ID);
  // A negative strength stands for unknown: -1 gives the hint to spy, while 0 is shown as a
  // number.
  ui.fightValue->SetText(strength < 0 ? "未知，可在查看面板刺探" : StaticHelper::ToShowNumber(strength));
  AfterOpenUI();
}

void UIMapAttackView::AfterOpenUI() {
  Ui().TextDesc->SetText(Tuning().DescAttackGuild);
  // Kept on the map's controller because this dialog closes as soon as the picking starts.
  uiMapView->Ui().attackType = UIMapController::kAttack;
}

void UIMapAttackView::OnAttackClick() {
  // The rob dialog inherits this handler and opens the same selection; attackType is what tells
  // the two apart.
  UIDiscipleView::Open(ShowDiscipleType::AttackSelect, StaticHelper::GetInitiativeBattleFriarList());
  Close();
}

void UIMapRobView::AfterOpenUI() {
  Ui().TextDesc->SetText(Tuning().DescRobGuild);
  uiMapView->Ui().attackType = UIMapController::kRob;
}

void UIMapAttackSecondView::AfterOpenUI() {
  // Reads the squad from the map view, so tempBattleFriarList has to be filled before this dialog
  // opens. attackType is left as it was.
  Ui().TextDesc->SetText(Format("我方队伍：\n{0}\n\n敌方队伍：\n{1}",
                                StaticHelper::GetAttackFriarInfo(uiMapView->tempBattleFriarList),
                                StaticHelper::GetXianMenFriarInfo(*xianMenDefine)));
}

void UIMapAttackSecondView::OnAttackClick() {
  // The callback captures nothing, so it does not depend on this dialog, which closes just below.
  UIBattleProcessView::Play([] { StaticHelper::DoAttackXianMen(); });
  UIManager::CloseView<UIDiscipleView>();
  Close();
}

}  // namespace yx
