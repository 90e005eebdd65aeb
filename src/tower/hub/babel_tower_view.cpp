/*
 * Draws the tower at its present level with its sects, opens the other tower screens and plays the
 * scenes of the hub. Opening it leads to the near view in one of three ways: after an attack
 * scene, after a zoom, or at once. SetTowerNear is where these ways end, and it brings back the
 * near controls. During scenes objMask is raised, which also keeps UpdateEnterBtn from touching
 * the enter button. Level and coins are read from the manager again after an upgrade or a failed
 * soar.
 */
#include "tower/hub/babel_tower_view.h"

#include "engine/core/format.h"
#include "engine/tasks/timer.h"
#include "engine/tween/tween.h"
#include "framework/core/events/event_listener_manager.h"
#include "game/activities/achievements/achievement_manager.h"
#include "game/model/game_toast.h"
#include "game/model/tables.h"
#include "tower/babel_tower_manager.h"
#include "tower/battle/tower_revenge_view.h"
#include "tower/rank/feng_shen_view.h"
#include "tower/sects/tower_men_pai_view.h"
#include "tower/seek/seeking_karma_view.h"
#include "tower/soar/enter_world_challenge_view.h"
#include "tower/tower_widgets.h"

namespace yx {
namespace {

constexpr float kZoomSeconds = 2;
constexpr double kAttackedSeconds = 3;
// Shorter than the attack effect on purpose of overlap: the zoom starts at 2 seconds, the effect
// ends at 3 and the near view is reached at 4.
constexpr double kZoomAfterAttackSeconds = 2;
constexpr double kUpgradeSeconds = 2.7;
constexpr double kLightningSeconds = 1;

// The name and the widget type must match the scene, for there is no fallback when the child is
// not found.
template <class Widget>
Widget& Child(const Node& parent, std::string_view name) {
  return *Ref(Ref(parent.FindDescendant(name))->GetComponent<Widget>());
}

}  // namespace

void UIBabelTowerView::OnShow() {
  BindButtons();
  // Asked again every second, so the button follows CheckIsCanSoar while the hub stays open.
  Timer::Every(Showing(), 1, [this] { UpdateEnterBtn(); });
  EventListenerManager::AddEventListener<int>(
      BabelTowerManager::kPlaySoarFail, {Showing(), [this](int levels) { Spawn(Showing(), PlaySoarFail(levels)); }});
  EventListenerManager::AddEventListener<>(BabelTowerManager::kUpdateMenpaiInfo,
                                           {Showing(), [this] { UpdateMenpaiInfoList(); }});
  Ui().BindTopMenPai();
  UpdateTowerShow();
  const BabelTowerManager& manager = BabelTowerManager::Instance();
  // An attack goes before the first visit. Its scene ends in the same zoom, and SetTowerNear
  // clears IsFirstEnterTowerUI, so the zoom is not played a second time for that.
  if (manager.IsTowerBeAttacked) {
    Spawn(Showing(), PlayBeAttacked());
  } else if (manager.IsFirstEnterTowerUI) {
    ShowFarToNear();
  } else {
    SetTowerNear();
  }
}

void UIBabelTowerView::BindButtons() {
  UIBabelTowerController& ui = Ui();
  ui.btnSeeking->onClick.SetListener([] { UIManager::ShowView<UISeekingKarmaView>(); });
  ui.btnMenPai->onClick.SetListener(
      [] { UIManager::ShowView<UITowerMenPaiView>({.showMenpaiType = ShowMenpaiType::Show}); });
  ui.btnAttackRecord->onClick.SetListener([] { UIManager::ShowView<UITowerRevengeView>(); });
  ui.btnFengShen->onClick.SetListener([] { UIManager::ShowView<UIFengShenView>(); });
  ui.btnBuild->onClick.SetListener([this] { Spawn(Showing(), Upgrade()); });
  ui.btnEnter->onClick.SetListener({this, &UIBabelTowerView::OpenSoarChallenge});
  ui.btnHelp->onClick.SetListener([] { ShowPop("玩法说明", Tuning().ExplainBable); });
  ui.btnClose->onClick.SetListener([this] {
    Close();
    // The top info is a view of its own and would stay behind on the screen.
    UIManager::CloseView<UIBabelTowerTopInfoView>();
  });
}

void UIBabelTowerView::UpdateEnterBtn() {
  // While the mask is up the button keeps its state; SetTowerNear sets it once the mask is down.
  if (!Ui().objMask->IsActive()) Ui().btnEnter->SetActive(BabelTowerManager::Instance().CheckIsCanSoar());
}

void UIBabelTowerView::UpdateTowerShow() {
  const BabelTowerManager& manager = BabelTowerManager::Instance();
  const BabelTowerDefine* level = manager.curBabelTowerDefine;
  // Without a level there is no cost to show, and safeTowerData is not read either.
  if (!level) return;
  ShowLevel(*level);
  Ui().txtBuild->SetText(Format("{0}/{1}", manager.curBabelTowerData.safeTowerData->coin, level->SpendCoin));
  // The highest level has no next one to save up for.
  Ui().rectLayout->SetActive(level->ID < manager.towerMaxLvl);
}

void UIBabelTowerView::ShowLevel(const BabelTowerDefine& level) {
  UIBabelTowerController& ui = Ui();
  ui.imgBG->SetSprite(level.ArtBG);
  ui.imgTowerLeft->SetSprite(level.ArtTower);
  ui.imgTowerRight->SetSprite(level.ArtTower);
  for (int i = 0; i < std::ssize(ui.speList); ++i) {
    Node& sign = *ui.speList[i];
    // One sign at most is shown; a SpeIndex outside the list hides them all.
    sign.SetActive(i == level.SpeIndex);
    if (i != level.SpeIndex) continue;
    Child<Image>(sign, "Name").SetSprite(level.TowerName);
    for (const char* side : {"Left", "Right"}) Child<Image>(sign, side).SetSprite(level.SpeRes);
  }
  ui.towerDecorater->SetActive(!level.Decorations.empty());
  // The figures have nothing to play, so they are left alone under their hidden parent.
  if (level.Decorations.empty()) return;
  for (const char* side : {"Left", "Right"}) Child<Figure>(*ui.towerDecorater, side).Play(level.Decorations, true);
}

void UIBabelTowerView::UpdateMenpaiInfoList() {
  const std::vector<TowerSectPtr>& sects = BabelTowerManager::Instance().curBabelTowerData.menPaiSoarDatas;
  // The labels set the limit, not the sects: with 5 labels and 3 sects, labels 0 to 2 are filled
  // and 3 and 4 hidden. Sects beyond the last label are not shown.
  for (int i = 0; i < Ui().objMenpaiPar->ChildCount(); ++i) {
    Node& label = *Ui().objMenpaiPar->Child(i);
    label.SetActive(i < std::ssize(sects));
    if (!label.IsActive()) continue;
    Child<Text>(label, "Name").SetText(PlainText(sects[i]->fixedData.menpaiName));
    Child<Text>(label, "Power").SetText("武力:" + StaticHelper::ToShowNumber(sects[i]->fixedData.totalFightValue));
  }
}

void UIBabelTowerView::SetTowerFar() {
  Ui().objMask->SetActive(true);
  for (Node* node : Ui().nearShowObjList) node->SetActive(false);
  Ui().transTower->SetLocalScale(Ui().farLocalScale);
}

void UIBabelTowerView::SetTowerNear() {
  BabelTowerManager& manager = BabelTowerManager::Instance();
  // Both marks are cleared on arrival and not at the start of a scene, so a scene cut short does
  // not count as seen here.
  manager.SetHasShowTowerBeAttacked();
  manager.IsFirstEnterTowerUI = false;
  Ui().transTower->SetLocalScale(Ui().nearLocalScale);
  for (Node* node : Ui().nearShowObjList) node->SetActive(true);
  UpdateMenpaiInfoList();
  // The mask must go down before UpdateEnterBtn, which does nothing while it is up.
  Ui().objMask->SetActive(false);
  UpdateEnterBtn();
}

void UIBabelTowerView::ShowFarToNear() {
  // Puts the tower at the scale from which the tween starts, so it does not jump.
  SetTowerFar();
  // From 0.72 to 1.45 the eased scale passes 1.085 after one second, halfway through.
  Tween::To(Showing(), Ui().farLocalScale, Ui().nearLocalScale, kZoomSeconds,
            [this](float scale) { Ui().transTower->SetLocalScale(scale); })
      .SetEase(Ease::InOutCubic)
      .OnComplete([this] { SetTowerNear(); });
}

// The wait goes by the given seconds and not by the end of the animation, so the two must be kept
// in step. The arguments are taken by value because the coroutine outlives the call.
Task<> UIBabelTowerView::PlayEff(Ref<Figure> figure, std::string animation, double seconds) {
  PlayOnce(*figure, animation);
  Ui().objMask->SetActive(true);
  co_await Delay(seconds);
  Ui().objMask->SetActive(false);
}

Task<> UIBabelTowerView::PlayBeAttacked() {
  SetTowerFar();
  // Spawned and not awaited, so that the zoom can begin while the effect still plays.
  Spawn(Showing(), PlayEff(Ui().animBeAttacked, "fx_tttshouji", kAttackedSeconds));
  co_await Delay(kZoomAfterAttackSeconds);
  ShowFarToNear();
}

Task<> UIBabelTowerView::PlaySoarFail(int levels) {
  // Only starts the zoom, which runs on beside the lightning: the toast comes after 1 second, the
  // near view after 2.
  ShowFarToNear();
  co_await PlayEff(Ui().animSoarFail, "fx_tttleijie", kLightningSeconds);
  ShowGameToast(Format("通天塔等级降低：{0}", levels));
  UpdateTowerShow();
  Ui().RefreshTopUIInfo();
}

Task<> UIBabelTowerView::Upgrade() {
  BabelTowerManager& manager = BabelTowerManager::Instance();
  // Throws if there is no tower, so the build button presumes one.
  const SafeTowerData& tower = manager.curBabelTowerData.safeTowerData.value();
  const BabelTowerDefine* level = manager.curBabelTowerDefine;
  if (tower.lvl >= manager.towerMaxLvl) co_return ShowGameToast("塔已经是最高等级");
  // The price is that of the present level. At a cost of 500, 499 coins are refused and 500 are
  // enough.
  if (level && tower.coin < level->SpendCoin) co_return ShowGameToast("通天币不足");
  // The network is asked first, so without it UpgradeTower is not called and nothing is spent.
  if (!RequireNetwork() || !manager.UpgradeTower()) co_return;
  co_await PlayEff(Ui().animUpgrade, "fx_tttjianzao", kUpgradeSeconds);
  ShowGameToast("升级成功");
  // Drawn after the effect, so the old tower stays in sight until the building is done.
  UpdateTowerShow();
  UpdateEnterBtn();
  Ui().RefreshTopUIInfo();
  AchievementManager::Instance().AddTowerUpTimes(1, {});
}

void UIBabelTowerView::OpenSoarChallenge() {
  // Comes before the network check: with all sects near death the player gets this reason even
  // when offline.
  if (BabelTowerManager::Instance().IsAllMenPaiFrequentDeath()) return ShowGameToast("门派都处于濒死状态，无法飞升");
  if (RequireNetwork()) UIManager::ShowView<UIEnterWorldChallengeView>();
}

}  // namespace yx
