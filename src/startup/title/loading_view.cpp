#include "startup/title/loading_view.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/sprite.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/platform.h"
#include "engine/templates/template.h"
#include "engine/time/time.h"
#include "framework/ui/dialogs/common_pop_view.h"
#include "game/activities/achievements/achievement_manager.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/sect/men_pai.h"
#include "game/model/static_helper.h"
#include "game/sim/main_screen/main_view.h"
#include "game/sim/run/finish_view.h"
#include "startup/title/title_view.h"
#include "tower/babel_tower_manager.h"

namespace yx {
namespace {

/// For whoever times a launch: by the next frame, the one that first showed the main screen has been drawn.
Task<> NoteMainScreenShown() {
  co_await NextFrame();
  Log::Info("The main screen is shown.");
}

/// A picture this large takes a good part of a second to decode on a slow device, and would stall the first frame.
constexpr int kPixelsWorthDecodingAhead = 512 * 512;

/// Starts decoding the main screen's large pictures and copying them to the graphics card, drawn at their own size on
/// a canvas of that scale. The caller holds them until the screen has them.
std::vector<std::shared_ptr<Sprite>> DecodeMainScreenAhead(float scale) {
  std::vector<std::shared_ptr<Sprite>> held;
  for (std::shared_ptr<Sprite>& picture : Template::Load("UIMainView")->Pictures()) {
    const std::shared_ptr<Texture>& texture = picture->GetTexture();
    if (texture->Width() * texture->Height() < kPixelsWorthDecodingAhead) continue;
    texture->DecodeAhead();
    Platform::Current().Prepare(texture, scale);
    held.push_back(std::move(picture));
  }
  return held;
}

}  // namespace

Task<> UILoadingView::Run() {
  UserDataManager& data = UserDataManager::Instance();
  // The bar is there to be waited through, so the next screen's pictures decode meanwhile.
  std::vector<std::shared_ptr<Sprite>> ahead;
  if (!data.meipaiData->IsMasterDead) ahead = DecodeMainScreenAhead(Ui().canvas->ScaleFactor());
  co_await RunBar();
  if (data.meipaiData->IsMasterDead) {
    co_await WaitUntil([] { return !UIManager::GetSingletonView<UIStarView>(); });
    StaticHelper::MakeMapXianMenData();
    co_await UIManager::OpenView<UIStarView>();
    // A won run's sect that a kill kept from the tower.
    if (BabelTowerManager::Instance().OffersWaitingEntry()) UIManager::ShowView("UIEnterSoarView");
  } else {
    StaticHelper::MakeMapXianMenData();
    data.CreateListMeiPaiMap();
    AchievementManager::Instance().GenerateAchievementPlot();
    co_await UIManager::OpenView<UIMainView>();
    co_await UIFinishView::ShowKeptEnd();
    ahead.clear();
    Spawn(kApplication, NoteMainScreenShown());
  }
  TellUnkeptQuit();
  // Only now, or the scene below would show for a frame between the two screens.
  Close();
}

// The word stays until the player has read it.
void UILoadingView::TellUnkeptQuit() {
  const std::string when = UserDataManager::Instance().FindUnkeptQuitNote();
  UserDataManager::Instance().KeepRoomForUnkeptQuitNote();
  if (when.empty()) return;
  ShowWarning(
      "进度未能保存",
      Format("上次关闭游戏时存档没能写下，{0}的进度没有保住，游戏从上一个存档点继续。请看看磁盘是否已满、存档文件夹能否"
             "写入。",
             when),
      [] { UserDataManager::Instance().ForgetUnkeptQuitNote(); });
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
