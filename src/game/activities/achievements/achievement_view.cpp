/*
 * Fills the achievement screen from the manager's lists at each opening. `OnShow` rebuilds one
 * grid of reached goals and one of open goals, then the block for the newest goal and the overall
 * share. A tap on a cell opens the tip for its row.
 */
#include "game/activities/achievements/achievement_view.h"

#include "engine/core/format.h"
#include "engine/core/saturate.h"
#include "framework/ui/ui_manager.h"
#include "game/activities/achievements/achieve_tips_view.h"
#include "game/activities/achievements/achievement_manager.h"
#include "game/model/tables.h"

namespace yx {
namespace {

// Cells of the previous showing are removed first, or reopening would list every row twice. The
// prototype is spared because the new cells are cloned from it.
void FillGrid(Node& grid, Node* prototype, Node& emptyNote, const AchievementList& rows) {
  for (Node* cell : grid.Children()) {
    if (cell != prototype) cell->DestroyImmediate();
  }
  for (const AchievementDefine* row : rows)
    Template::Clone(prototype)->GetComponent<ItemAchievement>()->UpdateContent(row);
  grid.SetActive(!rows.empty());
  emptyNote.SetActive(rows.empty());
}

}  // namespace

void ItemAchievement::UpdateContent(const AchievementDefine* item) {
  ShowMedal(*imgIcon, *item);
  txtName->SetText(item->Name);
  // Captures the row's pointer, not the cell. `isNew` keeps its default of false, so the tip shows
  // the goal and its progress instead of the news.
  btnClick->onClick.SetListener([item] { UIManager::ShowView<UIAchieveTipsView>({._arrayList = {item, nullptr}}); });
}

void UIAchievementView::OnShow() {
  UIAchieveController& ui = Ui();
  const AchievementManager& achievements = AchievementManager::Instance();
  ui.closeBtn->onClick.SetListener({this, &UIView::CloseSelf});
  FillGrid(*ui.rectGetScroll, ui.itemAchievement, *ui.txtNoneGot, achievements.getAchievementList);
  FillGrid(*ui.rectUnGetScroll, ui.itemNoAchievement, *ui.txtNoneLeft, achievements.GetNotHaveAchievementList());
  ShowNewest();
  ShowShare(achievements.getAchievementList.size());
  ui.rectParent->ScrollToTop();
}

void UIAchievementView::ShowNewest() {
  // An ID that matches no row hides the whole block.
  const AchievementDefine* newest = Tables().GetAchievementByID(AchievementCounters().newAchievementID);
  Ui().objNewAchieve->SetActive(newest != nullptr);
  if (!newest) return;
  ShowMedal(*Ui().imgNewAchieveIcon, *newest);
  Ui().txtNewAchieveName->SetText(newest->Name);
  Ui().txtNewAchieveDesc->SetText(newest->Desc);
}

void UIAchievementView::ShowShare(size_t achieved) {
  const size_t total = Tables().Achievement.size();
  // 12 of 48 gives 0.25, shown as 25%; an empty table gives 0 instead of a division by zero.
  const float share = total == 0 ? 0 : static_cast<float>(achieved) / static_cast<float>(total);
  Ui().txtGetInfo->SetText(Format(" 你已解锁{0}/{1}({2}%)", achieved, total, RoundTo(share * 100)));
  Ui().imgShare->fillAmount = share;
}

}  // namespace yx
