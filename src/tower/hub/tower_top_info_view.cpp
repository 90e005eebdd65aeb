/*
 * Fills the top bar from the current tower's data and closes it when no screen needs it. Tower
 * screens open it through BindTopMenPai. After that a power event or a call to RefreshTopUIInfo
 * redraws it, and a timer checks whether a screen with a matching controller is still open.
 */
#include "tower/hub/tower_top_info_view.h"

#include <algorithm>

#include "engine/tasks/timer.h"
#include "framework/core/events/event_listener_manager.h"
#include "game/sim/helpers/ui_helper.h"
#include "tower/babel_tower_manager.h"
#include "tower/tower_widgets.h"

namespace yx {
namespace {

constexpr double kOrphanCheckSeconds = 0.25;

// A view without a controller does not count. The bar's own controller derives straight from
// UIController, so the bar cannot keep itself open.
bool ShowsTheBar(const Ref<UIView>& view) {
  return view->Controller && dynamic_cast<UITowerTopInfoBase*>(&*view->Controller);
}

}  // namespace

Task<Ref<UIBabelTowerTopInfoView>> UIHelper::CreateUITowerInfo() {
  return UIManager::OpenView<UIBabelTowerTopInfoView>();
}

void UIBabelTowerTopInfoView::OnShow() {
  EventListenerManager::AddEventListener<>(BabelTowerManager::kUpdatePower, {Showing(), [this] { RefreshUIInfo(); }});
  RefreshUIInfo();
  // A screen that was still opening when the tower was left brings the bar back, and the bar would hold up the run.
  Timer::Every(Showing(), kOrphanCheckSeconds, [this] {
    // During a transition the check is skipped and the next tick tries again.
    if (!UIManager::IsInTransition() && std::ranges::none_of(UIManager::OpenViews(), ShowsTheBar)) Close();
  });
}

void UIBabelTowerTopInfoView::RefreshUIInfo() {
  const BabelTowerManager& manager = BabelTowerManager::Instance();
  const std::optional<SafeTowerData>& tower = manager.curBabelTowerData.safeTowerData;
  // Without a tower the former texts stay.
  if (!tower) return;
  UIBabelTowerTopComponent& ui = Ui();
  ui.textTowerName->SetText(PlainText(tower->name));
  if (!tower->icon.empty()) ShowIcon(*ui.imgAvatar, tower->icon);
  ui.textCoin->SetText(std::to_string(tower->coin));
  ui.textHuShanZhen->SetText(std::to_string(tower->define));
  ui.textLevel->SetText(std::to_string(tower->lvl));
  ui.textTili->SetText(std::to_string(manager.GetPower()));
}

// The task belongs to the application, so its life is not tied to the screen that asked for the
// bar.
void UITowerTopInfoBase::BindTopMenPai() { Spawn(kApplication, UIHelper::CreateUITowerInfo()); }

void UITowerTopInfoBase::RefreshTopUIInfo() {
  if (const auto bar = UIManager::GetSingletonView<UIBabelTowerTopInfoView>()) bar->RefreshUIInfo();
}

}  // namespace yx
