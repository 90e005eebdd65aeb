/*
 * Fills the tip for one achievement, as a goal with its progress or as news, and on closing hands
 * control back through the action that came with the parameter.
 */
#include "game/activities/achievements/achieve_tips_view.h"

#include "engine/core/format.h"
#include "game/activities/achievements/achievement_manager.h"

namespace yx {

void ShowMedal(Image& image, const AchievementDefine& row) {
  image.SetSprite(row.icon.empty() ? "" : "AchievementAtlas/" + row.icon);
}

void UIAchieveTipsView::OnShow() {
  UIAchieveTipsController& ui = Ui();
  for (Button* button : {ui.btnMask, ui.btnClose, ui.btnSure}) {
    button->onClick.SetListener({this, &UIAchieveTipsView::OnCloseSelf});
  }
  // Taken before the row is checked, so closing a tip without a row still runs the action.
  callBack = Args()._arrayList.Callback(1);
  const auto* row = Args()._arrayList.Get<const AchievementDefine*>(0);
  if (!row) return;

  ShowMedal(*ui.imgIcon, *row);
  ui.txtName->SetText(row->Name);
  ui.txtDesc->SetText(row->Desc);
  ShowProgress(*row);
  ui.objShow->SetActive(!Args().isNew);
  ui.objGet->SetActive(Args().isNew);
  ui.figureGlory->SetActive(Args().isNew);
  if (Args().isNew) SetGetType(*row);
}

void UIAchieveTipsView::ShowProgress(const AchievementDefine& row) {
  Ui().rectTransSlider->SetActive(row.Type == AchieveType::Collect);
  // 7 of 10 fills 0.7 of the bar, 12 of 10 is capped to 10/10, and a threshold of 0 shows a full
  // bar instead of dividing by zero.
  const int collected = std::min(row.checkValue, AchievementManager::Instance().GetCollectNum(row));
  Ui().txtSlider->SetText(Format("{0}/{1}", collected, row.checkValue));
  Ui().rectTransSliderFr->fillAmount = row.checkValue > 0 ? static_cast<float>(collected) / row.checkValue : 1;
}

void UIAchieveTipsView::SetGetType(const AchievementDefine& row) {
  Ui().txtGetName->SetText(row.Name);
  Ui().figureGlory->Play("shine");
}

void UIAchieveTipsView::OnCloseSelf() {
  // Emptied before the action runs, so a second tap cannot repeat it, and an action that reopens
  // this view does not lose the new `callBack`.
  const Action<> callback = std::exchange(callBack, {});
  Close();
  callback();
}

}  // namespace yx
