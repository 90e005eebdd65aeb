/*
 * Runs the wheel on which power is spent. A tap checks the power, then the network, and draws an
 * outcome from the manager. Spin turns the wheel to that outcome's slot, lets the manager carry it
 * out and then refreshes the sect, the power and the top bar. My_mask is up during a spin and on
 * the way back to the tower, and doubles as the busy flag that stops another spin.
 */
#include "tower/seek/seeking_karma_view.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/tasks/completion.h"
#include "engine/tasks/timer.h"
#include "engine/tween/tween.h"
#include "framework/core/events/event_listener_manager.h"
#include "game/model/game_toast.h"
#include "game/model/tables.h"
#include "monetisation/ads/sdk_helper.h"
#include "tower/babel_tower_manager.h"
#include "tower/hub/babel_tower_view.h"
#include "tower/sects/tower_men_pai_view.h"
#include "tower/tower_widgets.h"

namespace yx {
namespace {

// Eight slots take 45 degrees each.
constexpr float kSlotDegrees = 360.f / UISeekingKarmaController::kSlots;
constexpr float kRunUpDegrees = 720;

// 3725 seconds give "01h02m05s", and 125 give "02m05s" without hours.
std::string CountdownText(int seconds) {
  const int hours = seconds / 3600 % 60;
  return Format("{0}{1:02}m{2:02}s  体力+1", hours > 0 ? Format("{0:02}h", hours) : "", seconds / 60 % 60,
                seconds % 60);
}

bool HasPowerForSpin() { return BabelTowerManager::Instance().GetPower() >= Tuning().SeekingEachSpend; }

}  // namespace

void ItemSeekPrize::Show(const SeekingDefine& outcome) {
  const bool isCoin = outcome.SeekingKarma == SeekingKarma::AddCoin;
  const auto& sprites = isCoin ? coinSprites : kindSprites;
  // Coin tiers count from 1, so tier 3 takes the sprite at index 2. Other outcomes use their enum
  // value directly.
  const int index = isCoin ? outcome.Lvl - 1 : static_cast<int>(outcome.SeekingKarma);
  // The clamp gives a tier above the last sprite that last sprite. It needs a list with at least
  // one sprite, as the upper limit would otherwise be -1.
  imgPrize->SetSprite(sprites.at(std::clamp<int>(index, 0, std::ssize(sprites) - 1)));
  txtPrize->SetText(outcome.Desc);
}

void UISeekingKarmaView::OnShow() {
  Ui().BindTopMenPai();
  BindButtons();
  EventListenerManager::AddEventListener<std::string>(
      BabelTowerManager::kPlayCoin,
      {Showing(), [this](const std::string& animation) { PlayOnce(*Ui().seekCoin, animation); }});
  EventListenerManager::AddEventListener<>(BabelTowerManager::kUpdatePower, {Showing(), [this] { UpdatePower(); }});
  Timer::Every(Showing(), 1, [this] { UpdateRecoverTime(); });
  // UIIndex must lie within 0 to 7, or at() throws. Spin uses the same index, so label and
  // stopping place agree.
  for (const SeekingDefine& outcome : Tables().Seeking) Ui().prizesRect.at(outcome.UIIndex)->Show(outcome);
  Ui().My_mask->SetActive(false);
  Ui().seekCoin->SetActive(false);
  SetMenPaiName();
  UpdatePower();
  UIManager::CloseView<UIBabelTowerView>();
}

void UISeekingKarmaView::BindButtons() {
  UISeekingKarmaController& ui = Ui();
  ui.btnSeeking->onClick.SetListener({this, &UISeekingKarmaView::OnWheelTapped});
  ui.btnAttackTeam->onClick.SetListener(
      [] { UIManager::ShowView<UITowerMenPaiView>({.showMenpaiType = ShowMenpaiType::Select}); });
  ui.btnMasterRoom->onClick.SetListener([this] {
    Close();
    // Here the player leaves the tower screens, so the bar is closed directly instead of waiting
    // for its own timer.
    UIManager::CloseView<UIBabelTowerTopInfoView>();
  });
  ui.btnReturn->onClick.SetListener([this] { Spawn(Showing(), ReturnToTower()); });
  ui.btnHelp->onClick.SetListener([] { ShowPop("玩法说明", Tuning().ExplainSeek); });
}

Task<> UISeekingKarmaView::ReturnToTower() {
  Ui().My_mask->SetActive(true);
  // The wheel closes only after the tower screen has opened, so the player is not left without a
  // screen, and the mask blocks a spin meanwhile.
  co_await UIManager::OpenView<UIBabelTowerView>();
  Close();
}

void UISeekingKarmaView::SetMenPaiName() {
  const TowerSectPtr sect = BabelTowerManager::Instance().GetAttackMenPaiSoarData();
  Ui().texMenPaiName->SetText(sect ? PlainText(sect->fixedData.menpaiName) : "");
}

void UISeekingKarmaView::UpdatePower() {
  BabelTowerManager& manager = BabelTowerManager::Instance();
  // A video is offered only when power is too low for a spin and today's limit is not yet reached.
  // Otherwise the normal spin label shows, even if the power is short.
  const bool offersVideo = !HasPowerForSpin() && manager.IsCanWatchPowerAD();
  Ui().objAD->SetActive(offersVideo);
  Ui().objXunyuan->SetActive(!offersVideo);
  Ui().texPower->SetText(Format("体力:{0}/{1}", manager.GetPower(), Tuning().SeekingEachSpend));
  UpdateRecoverTime();
}

void UISeekingKarmaView::UpdateRecoverTime() {
  BabelTowerManager& manager = BabelTowerManager::Instance();
  const int seconds = manager.GetRecoverNeedTime();
  // Full power has nothing to wait for, and a wait of 0 or less has no countdown to show.
  Ui().txtRecover->SetActive(seconds > 0 && !manager.PowerIsMax());
  if (Ui().txtRecover->IsActive()) Ui().txtRecover->SetText(CountdownText(seconds));
}

void UISeekingKarmaView::OnWheelTapped() {
  if (Ui().My_mask->IsActive()) return;
  BabelTowerManager& manager = BabelTowerManager::Instance();
  if (!HasPowerForSpin()) return manager.IsCanWatchPowerAD() ? WatchPowerAD() : ShowGameToast("体力不足");
  if (!RequireNetwork()) return;
  // No outcome means no spin, and the mask stays down.
  if (const SeekingDefine* outcome = manager.Seeking()) Spawn(Showing(), Spin(outcome->UIIndex));
}

void UISeekingKarmaView::WatchPowerAD() {
  // The callback captures nothing of the view, so it does not depend on the wheel still being
  // open. New power reaches the wheel through the kUpdatePower event.
  SDKHelper::WatchAd(
      [](bool rewarded) { rewarded ? BabelTowerManager::Instance().AdSetPower() : StaticHelper::ShowAdFailMsg(); },
      SDKHelper::eAdTriggerType::Seek);
}

Task<> UISeekingKarmaView::Spin(int slot) {
  Ui().objAnim->SetActive(false);
  Ui().My_mask->SetActive(true);
  // Slot 2 ends at -(90 + 720) = -810 degrees: two full turns as a run-up, then the 90 degrees to
  // the slot.
  const float end = -(slot * kSlotDegrees + kRunUpDegrees);
  // The duration is the inverse of the speed, so 0.25 spins in a second take 4 seconds.
  co_await Tween::To(Showing(), 0, end, 1 / Ui().speed, [this](float degrees) { TurnWheelTo(degrees); })
      .SetEase(Ease::OutCubic)
      .Finished();
  Ui().objAnim->SetActive(true);
  BabelTowerManager& manager = BabelTowerManager::Instance();
  // The outcome takes effect only after the wheel has stopped, and the mask stays up until it is
  // done.
  co_await Shielded(&manager, manager.DoSeekAction());
  // A battle may have left another sect the strongest.
  SetMenPaiName();
  UpdatePower();
  Ui().RefreshTopUIInfo();
  Ui().My_mask->SetActive(false);
}

void UISeekingKarmaView::TurnWheelTo(float degrees) {
  Ui().rectCenter->SetLocalRotation(degrees);
  // Each label turns back by the same angle, which keeps it upright while the wheel moves.
  for (const ItemSeekPrize* prize : Ui().prizesRect) prize->GetNode()->SetLocalRotation(-degrees);
}

}  // namespace yx
