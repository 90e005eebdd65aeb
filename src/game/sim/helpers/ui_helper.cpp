#include "game/sim/helpers/ui_helper.h"

#include "engine/core/format.h"
#include "framework/ui/dialogs/block_view.h"
#include "framework/ui/dialogs/common_pop_view.h"
#include "framework/ui/ui_manager.h"
#include "game/model/game_toast.h"
#include "game/model/tables.h"

namespace yx {
namespace {

// A number rises at one speed for its whole life, never stopping, so that two shown one after another stay as far
// apart as they started. It rises from above the 自动 seal to the foot of the sun; at one number every 0.2 s that
// puts a plate's height between them, so that no more than five are seen at once and none hides another.
constexpr float kFlutterFadeIn = 0.15f;
constexpr float kFlutterStay = 0.55f;
constexpr float kFlutterFadeOut = 0.15f;
constexpr float kFlutterRise = 300;

}  // namespace

void UIHelper::ShowToast(const std::string& content) { ShowGameToast(content); }

void UIHelper::ShowFlutter(const ArgList& list, int order) {
  const auto value = list.Get<int64_t>(1);
  UIToastParam toast;
  toast.assetName = "UIFloatAddNumView";
  toast.content = Format("<color=#{0}>{1} {2:+}</color>", value < 0 ? "E73939" : "44B861", list.Text(0), value);
  toast.steadyRise = true;
  toast.fadeinDuration = kFlutterFadeIn;
  toast.stay = kFlutterStay;
  toast.fadeoutDuration = kFlutterFadeOut;
  toast.fadeoutOffset = kFlutterRise;
  toast.bgColor = Color::Rgb(0xffffff);  // The plate's own colours.
  toast.sortingLayer = UILayer::UIDefault;
  toast.sortingOrder = order;
  UIManager::ShowToast(std::move(toast));
}

void UIHelper::ShowBlock(bool show, bool canAutoHide) {
  UIBlockViewController::canAutoHide = canAutoHide;
  if (show) return UIManager::ShowView<UIBlockView>();
  UIManager::CloseView<UIBlockView>();
}

void UIHelper::ShowTaskTipInfo(TypeTask typeTask) {
  switch (typeTask) {
    case TypeTask::TaskPractice:
      return ShowPop("修炼任务", Tuning().ExplainPractice);
    case TypeTask::TaskExplore:
      return ShowPop("探险任务", Tuning().ExplainExplore);
    case TypeTask::TaskMakePill:
      return ShowPop("炼丹任务", Tuning().ExplainMakePill);
    default:
      return ShowPop("经商任务", Tuning().ExplainBusiness);
  }
}

}  // namespace yx
