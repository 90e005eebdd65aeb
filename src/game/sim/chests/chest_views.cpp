/*
 * Drives both chest screens through one flow. Each screen hands OpenUI its text, its ad trigger
 * and a plain function that grants the reward. A tap on play starts a video, the video's callback
 * runs that function, and the text it returns decides whether a popup is shown. The limit and the
 * flags for the chest buttons live in the sect, so the screens only redraw what it reports.
 */
#include "game/sim/chests/chest_views.h"

#include "engine/core/format.h"
#include "game/model/game_toast.h"
#include "game/model/sect/men_pai.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"
#include "game/sim/main_screen/main_view.h"

namespace yx {
namespace {

constexpr float kSpentAlpha = 0.5f;

std::string OpenTreasureChest() {
  const std::optional<Vec2Long> reward = Sect().GetChest();
  return reward ? Format(Tuning().contentBoxGet, reward->X, reward->Y) : "";
}

std::string OpenHeavenChest() {
  const std::optional<Vec2> reward = Sect().GetHeavenChest();
  // No reward and an id without a table row both end as an empty text, which OnPlayClick takes as
  // nothing to announce.
  const TreasureDefine* item = reward ? Tables().GetTreasureByID(reward->X) : nullptr;
  return item ? Format(Tuning().contentHeavenBoxGet, item->Name, reward->Y) : "";
}

void AnnounceReward(std::string reward) {
  ShowPop("恭喜获得", std::move(reward));
  if (const Ref<UIMainView> mainView = UIManager::GetSingletonView<UIMainView>()) {
    mainView->RefreshTopBar();
    mainView->SetChestObj(Sect().isHaveChest);
    mainView->SetHeavenChestObj(Sect().isHaveHeavenChest);
  }
}

}  // namespace

void ChestView::OpenUI(std::string description, SDKHelper::eAdTriggerType trigger, Opener open) {
  Ui().btnMask->onClick.SetListener({this, &UIView::CloseSelf});
  Ui().btnClose->onClick.SetListener({this, &UIView::CloseSelf});
  Ui().btnPlay->onClick.SetListener([this, trigger, open] { OnPlayClick(trigger, open); });
  Ui().txtDesc->SetText(std::move(description));
  UpdateBtn();
  Timer::Every(Showing(), 1, [this] { UpdateBtn(); });
}

void ChestView::UpdateBtn() {
  Ui().imgPlay->color.a = Sect().IsCanWatchChestAD() ? 1 : kSpentAlpha;
  Ui().txtTimes->SetText(Format("{0}/{1}", Sect().GetWatchChestADTimes(true), Tuning().chestWatchADLimit));
}

void ChestView::OnPlayClick(SDKHelper::eAdTriggerType trigger, Opener open) {
  // The button is only faded when the limit is reached and still takes taps, so the limit is
  // tested again before a video starts.
  if (!Sect().IsCanWatchChestAD()) return ShowGameToast("广告次数达到上限");
  // A video that outlasts this screen still pays.
  const auto getReward = [view = Ref(this), open](bool isWatched) {
    // An unfinished video leaves the screen open for another try.
    if (!isWatched) return StaticHelper::ShowAdFailMsg();
    if (std::string reward = open(); !reward.empty()) AnnounceReward(std::move(reward));
    if (view) view->Close();
  };
  SDKHelper::WatchAd(getReward, trigger);
}

void UIChestVIew::OnShow() { OpenUI(Tuning().ContentBoxShow, SDKHelper::eAdTriggerType::Chest, OpenTreasureChest); }

void UIHeavenChestView::OnShow() {
  const auto [least, most] = Tuning().heavenBreakAddRange;
  OpenUI(Format(Tuning().contentHeavenBoxShow, least, most), SDKHelper::eAdTriggerType::HeavenChest, OpenHeavenChest);
}

}  // namespace yx
