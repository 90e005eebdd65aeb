/*
 * Shows a battle's report, and the short animation of a formation being hit. Open packs the
 * result, a heading and three texts into an argument list that OnShow reads back by position and
 * type, so both must change together.
 */
#include "tower/battle/tower_battle_result_view.h"

#include "framework/services/audio/audio_manager.h"
#include "tower/tower_widgets.h"

namespace yx {

using Result = StaticHelper::MenpaiBattleResult;

void UITowerBattleResultView::Open(Result result, std::vector<std::string> texts) {
  UIManager::ShowView<UITowerBattleResultView>({.arrayList = {result, "战报", std::move(texts)}});
}

void UITowerBattleResultView::OnShow() {
  UITowerBattleResultController& ui = Ui();
  for (Button* button : {ui.buttonConfirm, ui.buttonClose}) button->onClick.SetListener({this, &UIView::CloseSelf});
  // Anything but Fail counts as a win, which picks the sound and the picture.
  const bool won = Args().arrayList.Get<Result>(0) != Result::Fail;
  AudioManager::PlayEffect(won ? "battle_win" : "Battle_Fail");
  ui.imgIcon->SetSprite(ui.kSprites.at(won ? 1 : 0));
  // Expects three texts; at() throws if there are fewer.
  const auto texts = Args().arrayList.Get<std::vector<std::string>>(2);
  ui.myTeamDetails->SetText(texts.at(0));
  ui.enemyTeamDetails->SetText(texts.at(1));
  ui.result->SetText(texts.at(2));
  ui.battleInfoTransform->ScrollToTop();
}

void UIPlayDefineView::OnShow() { PlayOnce(*Ui().seekDefine, "fx_hushandazhen", {this, &UIView::CloseSelf}); }

}  // namespace yx
