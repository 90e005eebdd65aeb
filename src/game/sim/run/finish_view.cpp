#include "game/sim/run/finish_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/saturate.h"
#include "game/activities/achievements/achievement_manager.h"
#include "game/model/player/record_store.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"
#include "game/sim/main_screen/main_view.h"
#include "monetisation/ads/sdk_helper.h"
#include "tower/babel_tower_manager.h"

namespace yx {
namespace {

constexpr int kTimesAfterVideo = 3;

bool IsHard() {
  return UserDataManager::Instance().gameSettingUserData->SelectDifficulty == StaticHelper::kHardDifficulty;
}

}  // namespace

void UIFinishView::OnShow() {
  UIFinishController& ui = Ui();
  ui.buttonOnce->onClick.SetListener({this, &UIFinishView::OnButtonOnceClick});
  ui.buttonThreeTimes->onClick.SetListener({this, &UIFinishView::OnButtonThreeTimesClick});
  ui.buttonContinue->onClick.SetListener({this, &UIFinishView::OnButtonContinueClick});

  UIManager::CloseView("UIMapAttackView");
  UIManager::CloseView("UIMapRobView");
  ui.textDeadDesc->SetText(Args().reasonDead);
  if (!Args().isKept) KeepEnd(Args().reasonDead);
  ui.iGetZhenyuan = Sect().runEndZhenyuan;
  ui.textZhenyuan->SetText(std::to_string(ui.iGetZhenyuan));
  ui.objDouble->SetActive(IsHard());
  ui.goRootContinue->SetActive(Args().isKept && Sect().isRunEndWon);
}

void UIFinishView::KeepEnd(const std::string& reason) {
  MenPai& sect = Sect();
  sect.isRunEnded = true;
  sect.runEndReason = reason;
  sect.runEndZhenyuan = GetZhenyuan();
  sect.isRunEndWon = false;
  UserDataManager::Instance().UpdateMenPaiData(/*OldRightNow=*/true, /*isRightNow=*/true);
}

Task<> UIFinishView::ShowKeptEnd() {
  const MenPai& sect = Sect();
  if (!sect.isRunEnded || sect.IsMasterDead) co_return;
  co_await UIManager::OpenView<UIFinishView>({.reasonDead = sect.runEndReason, .isKept = true});
}

void UIFinishView::OnClose() {
  UIView::OnClose();
  isPaid_ = false;
}

void UIFinishView::ShowContinue() {
  Ui().goRootContinue->SetActive(true);
  if (std::exchange(Sect().isRunEndWon, true)) return;
  UserDataManager::Instance().UpdateMenPaiData(/*OldRightNow=*/true, /*isRightNow=*/true);
}

int UIFinishView::GetZhenyuan() {
  const int div = Tuning().realYuanDiv == 0 ? 1 : Tuning().realYuanDiv;
  const float root = std::sqrt(static_cast<float>(Sect().RecordMaxMenPaiXW) / static_cast<float>(div));
  const int points = CeilTo(root * static_cast<float>(Tuning().realYuanMulFactor));
  return std::max(IsHard() ? SaturatingAdd32(points, points) : points, 1);
}

void UIFinishView::OnButtonThreeTimesClick() {
  if (isPaid_) return;
  const auto onEnded = [this](bool isRewarded) {
    isRewarded ? Rebirth(kTimesAfterVideo) : StaticHelper::ShowAdFailMsg();
  };
  SDKHelper::WatchAd({Showing(), onEnded}, SDKHelper::eAdTriggerType::ThreeTimesZhenYuan);
}

void UIFinishView::OnButtonContinueClick() {
  if (isPaid_) return;
  // The run goes on, and its next save point keeps it going.
  MenPai& sect = Sect();
  sect.isRunEnded = sect.isRunEndWon = false;
  if (const auto main = UIManager::GetSingletonView<UIMainView>()) main->MasterDeadTag = true;
  Close();
}

void UIFinishView::Rebirth(int times) {
  // The screen stays open behind an achievement's notice.
  if (std::exchange(isPaid_, true)) return;
  UserDataManager& data = UserDataManager::Instance();
  // The points, the ended sect and the count of rebirths go as one. Apart, a kill between them could lose a rebirth,
  // or pay the run twice: its sect would still be alive at the next start.
  const RecordSet together(RecordStore());
  int& spiritPoint = data.awakeningData->spiritPoint;
  spiritPoint = Saturate<int>(spiritPoint + int64_t{times} * Ui().iGetZhenyuan);
  data.UpdateRootAwakeningData();
  data.isIniting = false;
  Sect().IsMasterDead = true;
  data.auctionData = std::make_shared<AuctionTreasureData>();
  // The won sect waits on the device until the tower holds it, or the next launch could not offer it again.
  if (StaticHelper::CheckIsPass()) BabelTowerManager::Instance().KeepWonSect();
  data.UpdateMenPaiData(false, true);
  AchievementManager::Instance().AddRebirtTimes(1, &UIFinishView::DoRebirth);
}

void UIFinishView::DoRebirth() {
  Spawn(kApplication, UserDataManager::Instance().UpLoadToServer());
  UIManager::CloseView<UIFinishView>();
  if (StaticHelper::CheckIsPass()) return UIManager::ShowView("UIEnterSoarView");
  StaticHelper::EnterRebirth();
}

}  // namespace yx
