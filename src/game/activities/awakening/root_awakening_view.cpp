/*
 * Shows the awakening level and lets the player spend spirit points on a chance to raise it. The
 * level is stored as an ID in the player's record and looked up afresh through CurrentLevel, which
 * returns a row of the table itself. A tap checks the points, pays, rolls, hands the record to the
 * data manager and then redraws. Texts are redrawn after each paid attempt, the curve only on
 * opening and on success.
 */
#include "game/activities/awakening/root_awakening_view.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "framework/ui/dialogs/common_pop_view.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/tables.h"
#include "game/sim/helpers/ui_helper.h"

namespace yx {
namespace {

constexpr int kCurvePointCount = 5;
// Five points on each of three curves make 15 places.
constexpr int kPointCount = kCurvePointCount * UIRootAwakeningController::curveCount;
constexpr float kEntranceScale = 0.85f;
constexpr float kEntranceSeconds = 0.6f;

RootAwakeningData& Record() { return *UserDataManager::Instance().awakeningData; }

/// A save that names a level which the table no longer has stands at the first.
const RootAwakeningDefine& CurrentLevel() {
  return *Tables().GetRootAwakeningByID(Record().idAwakening, &Tables().RootAwakening.at(0));
}

// Searches by Lvl and not by position or ID, and gives null at the top level. The pointer leads
// into the table, as UpdateCurve requires.
const RootAwakeningDefine* LevelAfter(const RootAwakeningDefine& level) {
  const std::vector<RootAwakeningDefine>& levels = Tables().RootAwakening;
  const auto next = std::ranges::find(levels, level.Lvl + 1, &RootAwakeningDefine::Lvl);
  return next == levels.end() ? nullptr : &*next;
}

std::string Odds(int percent) { return Format("<color=#9F4CEBFF>{0}</color>", percent); }

void PlayOnce(Figure& effect, std::string_view animation) {
  effect.SetActive(true);
  effect.Play(animation);
}

}  // namespace

void UIRootAwakeningView::OnShow() {
  UIRootAwakeningController& ui = Ui();
  ui.btnClose->onClick.SetListener({this, &UIView::CloseSelf});
  ui.btnUpgrade->onClick.SetListener({this, &UIRootAwakeningView::OnUpgradeClick});
  ui.rootTips->onClick.SetListener([] { ShowPop("灵根", Tuning().RootExplain); });
  for (Figure* effect : {ui.pointEffect, ui.upgradeEffect}) {
    effect->SetActive(false);
    // Each effect hides itself when its animation ends, so PlayOnce must switch it on again before
    // playing.
    effect->onComplete.SetListener([effect] { effect->SetActive(false); });
  }
  SetAwakeningUI(CurrentLevel());
  UpdateCurve(CurrentLevel(), false);

  // Ends a tween left from an earlier opening, which would otherwise go on changing the scale
  // beside the new one.
  Tween::KillAll(ui.stage);
  ui.stage->SetLocalScale(kEntranceScale);
  Tween::Scale(ui.stage, 1, kEntranceSeconds);
}

void UIRootAwakeningView::SetAwakeningUI(const RootAwakeningDefine& level) {
  UIRootAwakeningController& ui = Ui();
  ui.txtDesc->SetText(Format("当前弟子与掌门初始灵根概率为：五灵根{0}%，四灵根{1}%，三灵根{2}%，双灵根{3}%，单灵根{4}%",
                             Odds(level.Five), Odds(level.Four), Odds(level.Three), Odds(level.Two), Odds(level.One)));
  ui.txtZhufu->SetText(LevelAfter(level) ? Format("祝福成功率：{0}%", level.Probability) : "已满级");
  ui.txtSprite->SetText(std::to_string(Record().spiritPoint));
  ui.txtCostSprite->SetText(Format("{0}/{1}", Record().spiritPoint, level.Consume));
  // A level without an icon keeps the picture already shown.
  if (!level.Icon.empty()) ui.kImage->SetSprite(level.Icon);
}

void UIRootAwakeningView::UpdateCurve(const RootAwakeningDefine& level, bool isUpgrade) {
  UIRootAwakeningController& ui = Ui();
  // The row number comes from pointer arithmetic, so level must be a reference into the table and
  // never a copy. Row 7 gives place 7: the second curve with 3 points reached. Row 15 starts again
  // at the first curve.
  const int place = static_cast<int>(&level - Tables().RootAwakening.data()) % kPointCount;
  const int pointsReached = place % kCurvePointCount + 1;
  const Node* shown = ui.curvesParents[place / kCurvePointCount];
  for (Node* curve : ui.curvesParents) curve->SetActive(curve == shown);

  const auto part = [shown](std::string_view kind, int number) { return shown->Find(Format("{0}{1}", kind, number)); };
  for (int point = 1; point <= kCurvePointCount; ++point) {
    const Color color = point <= pointsReached ? ui.reachedColor : ui.unreachedColor;
    part("Image", point)->GetComponent<Image>()->color = color;
    // Line n joins points n and n + 1 and takes the colour of the later one, so four lines serve
    // five points.
    if (point > 1) part("Line", point - 1)->GetComponent<Image>()->color = color;
  }
  if (!isUpgrade) return;
  // Moves the glow to the point just reached before it plays.
  ui.pointEffect->GetNode()->SetWorldPosition(part("Image", pointsReached)->WorldPosition());
  PlayOnce(*ui.pointEffect, "glow");
  PlayOnce(*ui.upgradeEffect, "linggen");
}

void UIRootAwakeningView::OnUpgradeClick() {
  const RootAwakeningDefine& level = CurrentLevel();
  // Comes before the test for the top level, so a player at the top who is short of points is told
  // about the points.
  if (Record().spiritPoint < level.Consume) return UIHelper::ShowToast("真元不足");
  const RootAwakeningDefine* next = LevelAfter(level);
  if (!next) return UIHelper::ShowToast("灵根觉醒已满级");

  // The price is paid whether or not the blessing succeeds.
  Record().spiritPoint -= level.Consume;
  // With a Probability of 30, a roll of 30 succeeds and 31 fails.
  const bool isBlessed = Random::Shared().Between(1, 100) <= level.Probability;
  if (isBlessed) Record().idAwakening = next->ID;
  UserDataManager::Instance().UpdateRootAwakeningData();

  // Looks the level up again, because the local one is still the level before the roll.
  SetAwakeningUI(CurrentLevel());
  if (isBlessed) UpdateCurve(*next, true);
  UIHelper::ShowToast(isBlessed ? "恭喜祝福成功" : "祝福失败");
}

}  // namespace yx
