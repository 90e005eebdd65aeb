#include "startup/title/loading_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/time/time.h"
#include "game/activities/achievements/achievement_manager.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/sect/men_pai.h"
#include "game/model/static_helper.h"
#include "game/sim/main_screen/main_view.h"
#include "startup/title/title_view.h"

namespace yx {
namespace {

/// For whoever times a launch: by the next frame, the one that first showed the main screen has been drawn.
Task<> NoteMainScreenShown() {
  co_await NextFrame();
  Log::Info("The main screen is shown.");
}

}  // namespace

Task<> UILoadingView::Run() {
  co_await RunBar();
  UserDataManager& data = UserDataManager::Instance();
  if (data.meipaiData->IsMasterDead) {
    co_await WaitUntil([] { return !UIManager::GetSingletonView<UIStarView>(); });
    StaticHelper::MakeMapXianMenData();
    co_await UIManager::OpenView<UIStarView>();
  } else {
    StaticHelper::MakeMapXianMenData();
    data.CreateListMeiPaiMap();
    AchievementManager::Instance().GenerateAchievementPlot();
    co_await UIManager::OpenView<UIMainView>();
    Spawn(kApplication, NoteMainScreenShown());
  }
  // Only now, or the scene below would show for a frame between the two screens.
  Close();
}

Task<> UILoadingView::RunBar() {
  const std::vector<LoadingTipsDefine>& tips = StaticHelper::configExcel->LoadingTips;
  float totalSeconds = 0;
  for (const LoadingTipsDefine& tip : tips) totalSeconds += static_cast<float>(tip.TimeShow);
  currLoadingTipsDefine = tips.empty() ? LoadingTipsDefine() : tips.front();
  ShowProgress(0);
  co_await NextFrame();
  for (float played = 0, tipPlayed = 0; played < totalSeconds;) {
    played += Time::Delta();
    tipPlayed += Time::Delta();
    if (tipPlayed > static_cast<float>(currLoadingTipsDefine.TimeShow)) {
      tipPlayed = 0;
      DrawNextTip();
    }
    ShowProgress(std::min(played / totalSeconds, 1.f));
    co_await NextFrame();
  }
}

void UILoadingView::ShowProgress(float progress) {
  UILoadingController& ui = Ui();
  ui.siderFg->fillAmount = progress;
  ui.transBarPersonRoot->SetLocalPosition(
      {std::lerp(ui.minBarPersonPos, ui.maxBarPersonPos, progress), ui.transBarPersonRoot->LocalPosition().y});
  ui.textTipsDown->SetText(currLoadingTipsDefine.Tips);
}

void UILoadingView::DrawNextTip() {
  std::vector<LoadingTipsDefine>& tips = StaticHelper::configExcel->LoadingTips;
  if (tips.empty()) return;
  const auto drawn = tips.begin() + Random::Shared().Index(std::ssize(tips));
  currLoadingTipsDefine = *drawn;
  tips.erase(drawn);
}

}  // namespace yx
