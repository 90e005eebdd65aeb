/*
 * Wires the main screen's buttons and shows, hides or animates its icons. PastAwake calls
 * WireButtons before OpenUI sets the icons from the sect. The chest and auction flags remember
 * what has already been started, so the setters can be called repeatedly with the same value;
 * ForgetLastRun clears them for the next run. The tips and tower buttons decide what to open at
 * the moment of the tap.
 */
#include "engine/tween/tween.h"
#include "framework/ui/ui.h"
#include "game/activities/auction/auction_treasure_helper.h"
#include "game/model/game_toast.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"
#include "game/sim/disciples/disciple_view.h"
#include "game/sim/main_screen/main_press_long.h"
#include "game/sim/main_screen/main_view.h"
#include "tower/babel_tower_manager.h"

namespace yx {
namespace {

constexpr float kAttentionScale = 1.12f;
constexpr float kAttentionSeconds = 0.6f;
constexpr float kLockedAlpha = 0.45f;

/// The icon is the button's first child; the button's own scale belongs to its press effect.
void RestartAttention(const Button& button) {
  // The old tween is stopped and the scale set back to 1 first; otherwise tweens would pile up and
  // the pulse would start from a half-grown icon. One swing to 1.12 and back takes 1.2 seconds.
  Node* icon = button.GetNode()->Child(0);
  Tween::KillAll(icon);
  icon->SetLocalScale(1);
  Tween::Scale(icon, kAttentionScale, kAttentionSeconds)
      .SetEase(Ease::InOutSine)
      .SetLoops(Tween::kForever, LoopType::Yoyo);
}

void ShowChestIcon(Button& button, bool isActive, bool& isStarted) {
  button.SetActive(isActive);
  // The flag is touched only while the icon is active and then stays true, so hiding and showing a
  // chest does not restart its pulse.
  if (isActive && !std::exchange(isStarted, true)) RestartAttention(button);
}

void OpenOnClick(Button& button, const char* viewName) {
  // The handler keeps the bare pointer, so the name must outlive the button, as a string literal
  // does.
  button.onClick.SetListener([viewName] { UIManager::ShowView(viewName); });
}

bool IsTowerUnlocked() { return BabelTowerManager::Instance().IsUnlock(); }

}  // namespace

void UIMainView::WireButtons() {
  UIMainComponent& ui = Ui();
  for (Button* area : {ui.buttonBGMask, ui.buttonListPlot}) {
    // The tag is how UIMainPressLong recognises the places where a held press may begin; a short
    // tap goes through the listener.
    area->GetNode()->tag = UIMainPressLong::kPressAreaTag;
    area->onClick.SetListener({this, &UIMainView::OnButtonBGMaskClick});
  }
  OpenOnClick(*ui.buttonMap, "UIMapView");
  OpenOnClick(*ui.buttonMaster, "UIShowMenpaiView");
  OpenOnClick(*ui.buttonWarehouse, "UIStoreHouseView");
  OpenOnClick(*ui.buttonSettings, "SettingView");
  OpenOnClick(*ui.btnChest, "UIChestVIew");
  OpenOnClick(*ui.btnHeavenChest, "UIHeavenChestView");
  OpenOnClick(*ui.btnAuctionHouse, "UIAuctionView");
  ui.buttonFollower->onClick.SetListener([] { UIDiscipleView::Open(ShowDiscipleType::Show, Sect().listFriar); });
  ui.buttonTips->onClick.SetListener({this, &UIMainView::OnButtonTipsClick});
  ui.btnMonster->onClick.SetListener({this, &UIMainView::OnButtonMonsterTipsClick});
  ui.buttonBabel->onClick.SetListener({this, &UIMainView::OnBtnBabelClick});
  ui.buttonMasterBreak->onClick.SetListener({this, &UIMainView::OnButtonBreakClick});
}

void UIMainView::SetChestObj(bool isActive) { ShowChestIcon(*Ui().btnChest, isActive, isChestStart); }

void UIMainView::SetHeavenChestObj(bool isActive) { ShowChestIcon(*Ui().btnHeavenChest, isActive, isHeavenChestStart); }

void UIMainView::SetMonsterObj(bool isActive) { Ui().btnMonster->SetActive(isActive && !StaticHelper::CheckIsPass()); }

void UIMainView::SetAuctionObj(bool isActive, bool isFirstUse) {
  Ui().btnAuctionHouse->SetActive(isActive);
  // Only the change from closed to open goes further. A second call with true returns here, so it
  // neither refills playTimes nor draws new treasures.
  const bool wasOpen = std::exchange(isAuctionStart, isActive);
  if (!isActive || wasOpen) return;
  RestartAttention(*Ui().btnAuctionHouse);
  if (isFirstUse) return;
  UserDataManager::Instance().auctionData->playTimes = AuctionTreasureHelper::kRedrawsPerOpening;
  AuctionTreasureHelper::RefreshTreasureList();
}

void UIMainView::StarSetAuctionObj(bool isActive) {
  // Passing true for the first use keeps the stored playTimes and treasures when the screen opens
  // during an auction. New treasures are drawn below only if the list is still empty.
  SetAuctionObj(isActive, true);
  AuctionTreasureHelper::InitTreasureList();
  if (UserDataManager::Instance().auctionData->curAuctionTreasureList.empty())
    AuctionTreasureHelper::RefreshTreasureList();
}

void UIMainView::SetBabelShow() {
  // Only the look changes here; OnBtnBabelClick checks the lock itself and answers with a toast.
  Ui().buttonBabel->GetNode()->GetComponent<CanvasGroup>()->alpha = IsTowerUnlocked() ? 1 : kLockedAlpha;
}

void UIMainView::CloseMasterBreakBtn() { Ui().buttonMasterBreak->SetActive(false); }

void UIMainView::OnButtonTipsClick() {
  // RemoveTips leaves currTipsId alone, so until the next rotation a tap still matches the text on
  // the button.
  if (Ui().currTipsId == kTipPeriodLimit) ShowPop("无法突破", Tuning().TipsContentPeriodLimit);
  if (Ui().currTipsId == kTipStoneShortage) UIManager::ShowView("UIStoneNotEnoughCostView");
}

void UIMainView::OnButtonMonsterTipsClick() {
  // Tied to Showing() below, because it uses this screen. The icon goes only when this handler
  // runs, not when the message opens.
  const auto markRead = [this] {
    Sect().isLookMonsterTip = true;
    Ui().btnMonster->SetActive(false);
  };
  ShowPop("妖兽入侵", "上古妖兽出现于宗门附近，点击地图，前往击杀可得灵宝！", {Showing(), markRead});
}

void UIMainView::OnBtnBabelClick() {
  if (!IsTowerUnlocked()) return ShowGameToast("游戏通关入驻门派后解锁");
  UIManager::ShowView("UIBabelTowerView");
}

}  // namespace yx
