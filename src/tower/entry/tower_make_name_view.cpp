/*
 * Lets the player name a new tower and pick its emblem, then has the manager create it. The name
 * in the field is mirrored in lastTowerName, and the verdict of the word filter is kept beside it
 * until Confirm reads both. Giving up drops the waiting sect and leaves the run.
 */
#include "tower/entry/tower_make_name_view.h"

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "game/model/game_toast.h"
#include "game/model/tables.h"
#include "game/sim/helpers/profanity_filter.h"
#include "tower/babel_tower_manager.h"

namespace yx {

void UITowerMakeNameView::OnShow() {
  Ui().buttonConfirm->onClick.SetListener({this, &UITowerMakeNameView::Confirm});
  Ui().buttonClose->onClick.SetListener({this, &UITowerMakeNameView::AskToGiveUp});
  Ui().buttonRandomTower->onClick.SetListener({this, &UITowerMakeNameView::RandomName});
  Ui().inputTowerName->onEndEdit.SetListener({this, &UITowerMakeNameView::OnNameEdited});
  RandomName();
  // Set before the list is shown, because its cells compare their index with it.
  selectedIdx = 0;
  Ui().uiTowerMakeNameScrollView->Show<ItemTowerSelectHead>(
      Tables().TowerIcon.size(), [this](ItemTowerSelectHead& cell, int index) {
        cell.headPortrait->SetSprite(Tables().TowerIcon[index].ResName);
        cell.selectImage->SetActive(index == selectedIdx);
        cell.btnHead->onClick.SetListener([this, index] { SelectHeadLoopScroll(index); });
      });
}

void UITowerMakeNameView::RandomName() {
  // A tower is offered a tower's name; the sects' names serve only when the tables have none.
  const std::vector<NameTowerDefine>& towers = Tables().NameTower;
  const std::vector<NameMenPaiDefine>& sects = Tables().NameMenPai;
  if (!towers.empty()) {
    lastTowerName = towers[Random::Shared().Index(std::ssize(towers))].Name;
  } else {
    // With both tables empty the field starts blank, and Confirm refuses it until something is
    // typed.
    lastTowerName = sects.empty() ? "" : sects[Random::Shared().Index(std::ssize(sects))].Name;
  }
  // A name from the tables skips the filter, and it also clears the mark left by a refused one.
  isTowerNameCensored = false;
  Ui().inputTowerName->SetText(lastTowerName);
}

void UITowerMakeNameView::OnNameEdited(std::string text) {
  // Ending an edit without a change keeps the last verdict, so a refused name stays refused until
  // it is altered.
  if (text == lastTowerName) return;
  isTowerNameCensored = ProfanityFilter::Filter(text);
  lastTowerName = text;
  Ui().inputTowerName->SetText(lastTowerName);
}

void UITowerMakeNameView::SelectHeadLoopScroll(int idx) {
  // The exchange yields the old index: going from 2 to 5 redraws the cells to move the mark, while
  // tapping 5 again does nothing.
  if (std::exchange(selectedIdx, idx) != idx) Ui().uiTowerMakeNameScrollView->Refresh();
}

void UITowerMakeNameView::Confirm() {
  if (isTowerNameCensored) return ShowGameToast("名称有敏感词需处理");
  // Other players must have something to call the tower by; as on the founding screen, a blank name is refused.
  if (IsBlank(lastTowerName)) return ShowGameToast("请为塔题名");
  BabelTowerManager& manager = BabelTowerManager::Instance();
  // Spawned on the manager because this view closes at once; CreateTower takes both strings by
  // value.
  Spawn(&manager, manager.CreateTower(lastTowerName, Tables().TowerIcon.at(selectedIdx).ResName));
  Close();
}

void UITowerMakeNameView::AskToGiveUp() {
  // No action is given for going on with the placing, so this view simply stays open then.
  StaticHelper::EnterSoarSureOK({}, [] {
    UIManager::CloseView<UITowerMakeNameView>();
    BabelTowerManager::Instance().ForgetWaitingEntry();
    StaticHelper::EnterRebirth();
  });
}

}  // namespace yx
