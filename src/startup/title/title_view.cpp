/*
 * Binds the title screen's buttons when it is shown and keeps the consent tick in step with the
 * setting behind it. That setting, a number in the user's game settings, is the shared state:
 * OnButtonAgressClick flips it, RefreshTick draws it, and CheckAgressPolicy reads it before the
 * start or awakening button goes further. The other buttons work without consent.
 */
#include "startup/title/title_view.h"

#include "cloud/screens/notice_view.h"
#include "game/activities/achievements/achievement_view.h"
#include "game/activities/awakening/root_awakening_view.h"
#include "game/config/config.h"
#include "game/model/game_toast.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/tables.h"
#include "game/sim/founding/create_men_pai_view.h"
#include "game/sim/founding/select_difficulty_view.h"
#include "startup/consent/age_fitter_view.h"
#include "startup/consent/privacy_show_view.h"
#include "startup/settings/setting_view.h"
#include "tower/babel_tower_manager.h"

namespace yx {
namespace {

// Returns a reference into the settings, so assigning to the result changes the setting itself.
int& Consent() { return UserDataManager::Instance().gameSettingUserData->AgressPolicy; }

bool CheckAgressPolicy() {
  if (Consent() == 0) ShowGameToast("请勾选同意用户协议和隐私协议");
  return Consent() != 0;
}

}  // namespace

void UIStarView::OnShow() {
  UIStartController& ui = Ui();
  ui.buttonEnter->onClick.SetListener({this, &UIStarView::OnButtonStartClick});
  ui.buttonStrength->onClick.SetListener([] {
    if (CheckAgressPolicy()) UIManager::ShowView<UIRootAwakeningView>();
  });
  ui.buttonAgress->onClick.SetListener({this, &UIStarView::OnButtonAgressClick});
  ui.buttonUserAgree->onClick.SetListener(ShowUserAgreement);
  ui.buttonPrivacy->onClick.SetListener(ShowPrivacyPolicy);
  ui.buttonAge->onClick.SetListener([] { UIManager::ShowView<UIAgeFitterView>(); });
  ui.buttonNotice->onClick.SetListener([] { UIManager::ShowView<UINoticeView>(); });
  ui.buttonSettings->onClick.SetListener([] { UIManager::ShowView<SettingView>(); });
  ui.buttonAchieve->onClick.SetListener([] { UIManager::ShowView<UIAchievementView>(); });
  ui.textBeginPlot->SetText(Tuning().BeginPlot);
  // KeepTowerTip has no exit of its own, so its life must be bound to the screen's showing.
  Spawn(Showing(), KeepTowerTip());
  RefreshTick();
}

Task<> UIStarView::KeepTowerTip() {
  while (true) {
    Ui().feiShengTips->SetActive(BabelTowerManager::Instance().IsUnlock());
    co_await NextFrame();
  }
}

void UIStarView::OnButtonStartClick() {
  if (!CheckAgressPolicy()) return;
  Close();
  // Difficulty is offered only after at least one win; with winTimes at 0 the player goes straight
  // to founding a sect.
  if (UserDataManager::Instance().achievementData->winTimes > 0) {
    UIManager::ShowView<UISelectDifficultyView>();
  } else {
    UIManager::ShowView<UICreateMenPaiView>();
  }
}

void UIStarView::OnButtonAgressClick() {
  // 1 - x swaps 0 and 1. Another value stays as it is and counts as consent, since the checks test
  // for nonzero.
  if (Consent() == 0 || Consent() == 1) Consent() = 1 - Consent();
  RefreshTick();
}

void UIStarView::RefreshTick() { Ui().imgRight->SetEnabled(Consent() != 0); }

}  // namespace yx
