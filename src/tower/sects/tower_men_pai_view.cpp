/*
 * Lists the tower's sects and lets the player look at one, replace one or pick one, depending on
 * the type the view was opened with. The view hands each sect and the type to a row, and the row's
 * buttons pass the choice to the manager. A row then updates the wheel or battle screen if that is
 * open, and closes the list.
 */
#include "tower/sects/tower_men_pai_view.h"

#include "engine/core/format.h"
#include "engine/tasks/timer.h"
#include "game/model/game_toast.h"
#include "tower/babel_tower_manager.h"
#include "tower/sects/tower_men_pai_details_view.h"
#include "tower/seek/seeking_karma_view.h"
#include "tower/soar/enter_world_battle_view.h"
#include "tower/tower_widgets.h"

namespace yx {
namespace {

constexpr double kRefreshSeconds = 60;

// 95 minutes give "01h35m恢复", while 40 give "40m恢复" without hours.
std::string RecoveryText(int minutes) {
  return Format("{0}{1:02}m恢复", minutes >= 60 ? Format("{0:02}h", minutes / 60) : "", minutes % 60);
}

}  // namespace

// A row can be filled again for another sect, so every text, button state and listener is set
// anew.
void ItemMenpai::UpdateContent(TowerSectPtr sect, ShowMenpaiType type) {
  menPaiSoarData = sect;
  showMenpaiType = type;
  txtName->SetText(PlainText(sect->fixedData.menpaiName));
  txtMatserName->SetText(PlainText(sect->fixedData.mastarName));
  ShowIcon(*imgIcon, sect->fixedData.headIcon);
  txtPower->SetText(StaticHelper::ToShowNumber(sect->fixedData.totalFightValue));
  btnReplace->SetActive(type == ShowMenpaiType::Replace);
  btnSelect->SetActive(type == ShowMenpaiType::Select || type == ShowMenpaiType::BattleSelect);
  btnReplace->onClick.SetListener({this, &ItemMenpai::Replace});
  btnSelect->onClick.SetListener({this, &ItemMenpai::Select});
  // The listener holds the sect itself rather than reading the row's field.
  btnBg->onClick.SetListener([sect] { UIManager::ShowView<UITowerMenPaiDetailsView>({.arrayList = {sect}}); });
  UpdateRecoverTime();
}

void ItemMenpai::UpdateRecoverTime() {
  // This call comes first because it may change the state that the next lines show.
  const int minutes = menPaiSoarData->UpdateStateByTime();
  txtStatus->SetText(menPaiSoarData->GetStateStr());
  reMindTime->SetActive(menPaiSoarData->state != web::stateMenpai::fit);
  reMindTime->SetText(RecoveryText(minutes));
}

void ItemMenpai::Replace() {
  BabelTowerManager& manager = BabelTowerManager::Instance();
  // The manager owns the task, since the list that started it closes on the next line.
  Spawn(&manager, manager.UpdateEnterSoarData(menPaiSoarData->id));
  // Closing from here does not run the close button's listener, so the waiting entry is not
  // forgotten and no rebirth starts.
  UIManager::CloseView<UITowerMenPaiView>();
}

void ItemMenpai::Select() {
  BabelTowerManager& manager = BabelTowerManager::Instance();
  if (showMenpaiType == ShowMenpaiType::Select) {
    manager.SetAttackMenPaiSoarData(menPaiSoarData);
    if (const auto wheel = UIManager::GetSingletonView<UISeekingKarmaView>()) wheel->SetMenPaiName();
  } else {
    // The early return leaves the list open, so the player can choose another sect.
    if (menPaiSoarData->state == web::stateMenpai::frequentDeath) return ShowGameToast("濒死门派无法跟八方诸神战斗");
    manager.SetSoarBattleSelectMenpai(menPaiSoarData);
    if (const auto battle = UIManager::GetSingletonView<UIEnterWorldBattleView>()) battle->UpdateSelfMenpai();
  }
  UIManager::CloseView<UITowerMenPaiView>();
}

void UITowerMenPaiView::OnShow() {
  kShowMenpaiType = Args().showMenpaiType;
  Ui().closeBtn->onClick.SetListener([this] {
    Close();
    // Leaving by this button while replacing means that no sect makes room: the waiting entry is
    // dropped and the rebirth begins. In the other modes the list just closes.
    if (!IsReplacing()) return;
    BabelTowerManager::Instance().ForgetWaitingEntry();
    StaticHelper::EnterRebirth();
  });
  Ui().BindTopMenPai();
  Ui().objReplaceHint->SetActive(IsReplacing());
  const std::vector<TowerSectPtr> sects = BabelTowerManager::Instance().curBabelTowerData.menPaiSoarDatas;
  // The callback owns a copy of the list, and its shared pointers keep the sects alive for as long
  // as rows may be drawn.
  Ui().uiTowerMenPaiScrollView->Show<ItemMenpai>(
      sects.size(), [this, sects](ItemMenpai& row, int index) { row.UpdateContent(sects[index], kShowMenpaiType); });
  // Recovery depends on the clock, so the rows are refreshed each minute to keep state and
  // remaining time current.
  Timer::Every(Showing(), kRefreshSeconds, [this] { Ui().uiTowerMenPaiScrollView->Refresh(); });
}

void UITowerMenPaiView::OnClose() {
  UIView::OnClose();
  // This list is then the only tower screen.
  if (IsReplacing()) UIManager::CloseView<UIBabelTowerTopInfoView>();
}

}  // namespace yx
