/*
 * Asks after a won run whether the sect should go into the tower, and carries out the answer.
 * Agreeing shows a summary of the sect, whose callback then places it: into the tower that exists,
 * or by way of the naming screen when there is none. Refusing, once confirmed, drops the waiting
 * entry and leaves the run. The tower must be fetched before placing, since the choice of path
 * rests on what it holds.
 */
#include "tower/entry/enter_soar_view.h"

#include "engine/core/format.h"
#include "game/model/game_toast.h"
#include "tower/babel_tower_manager.h"
#include "tower/entry/tower_make_name_view.h"
#include "tower/sects/tower_men_pai_details_view.h"
#include "tower/tower_widgets.h"

namespace yx {
namespace {

std::string MakeMenpeiInfo(const web::MenPaiFixedData& sect) {
  // A master who died with no disciple to follow him leaves no name to be led by.
  if (sect.mastarName.empty()) {
    return Format("<color=#9C4CE7>{0}</color>历时<color=#9C4CE7>{1}</color>年,一统此修真界，为万人敬仰。\n门派实力\n",
                  PlainText(sect.menpaiName), sect.passYear);
  }
  // The numbers shift against the text above: {1} is the master here and the years there.
  return Format(
      "<color=#9C4CE7>{0}</color>在<color=#9C4CE7>{1}</color>带领下，历时<color=#9C4CE7>{2}</color>"
      "年,一统此修真界，为万人敬仰。\n门派实力\n",
      PlainText(sect.menpaiName), PlainText(sect.mastarName), sect.passYear);
}

Task<> PlaceSect() {
  BabelTowerManager& manager = BabelTowerManager::Instance();
  if (!co_await manager.EnsureTowerFetched()) {
    // The player may well have a tower, and a new one would be written over it.
    ShowGameToast(kPoorNetwork);
    UIManager::ShowView<UIEnterSoarView>();
  } else if (manager.ForgetEntryTheTowerHolds()) {
    // The tower already holds this very sect, so adding it again would double it; only leaving the
    // run remains.
    StaticHelper::EnterRebirth();
  } else if (manager.curBabelTowerData.safeTowerData) {
    manager.AddMenPai();
  } else {
    UIManager::ShowView<UITowerMakeNameView>();
  }
}

void ShowSummary() {
  UIManager::CloseView<UIEnterSoarView>();
  BabelTowerManager& manager = BabelTowerManager::Instance();
  // A saved entry goes first; the current sect is described only when none waits. Either way
  // menPaiSoarData is filled before it is read below.
  if (!manager.TakeWaitingEntry()) manager.MakeMenPaiSoarData();
  const TowerSectPtr& sect = manager.GetMenPaiSoarData();
  UIManager::ShowView<UITowerMenPaiDetailsView>(
      {.arrayList = {sect, MakeMenpeiInfo(sect->fixedData), [] { Spawn(kApplication, PlaceSect()); }}});
}

void GiveUp() {
  UIManager::CloseView<UIEnterSoarView>();
  // If later entries wait, this moves the first of them up to be offered next.
  BabelTowerManager::Instance().ForgetWaitingEntry();
  StaticHelper::EnterRebirth();
}

}  // namespace

void UIEnterSoarView::OnShow() {
  Ui().buttonSure->onClick.SetListener(&ShowSummary);
  for (Button* button : {Ui().buttonCancel, Ui().buttonClose}) {
    button->onClick.SetListener([] { StaticHelper::EnterSoarSureOK(&ShowSummary, &GiveUp); });
  }
}

}  // namespace yx
