/*
 * Turns a held press or automatic play into repeated requests for a turn. Update first follows the
 * press, then checks that the main screen is open and on top. It can ask in every frame because
 * DoBGMaskClick starts nothing while a turn is running.
 */
#include "game/sim/main_screen/main_press_long.h"

#include "engine/templates/template_binder.h"
#include "framework/ui/ui_manager.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/static_helper.h"
#include "game/sim/main_screen/main_view.h"

namespace yx {
namespace {

constexpr double kHoldSeconds = 0.2;

}  // namespace

void UIMainPressLong::Bind(TemplateBinder& binder) { BIND_FIELDS(binder, disable); }

void UIMainPressLong::Update() {
  const bool isHeld = !disable && TrackPress();
  // `disable` stops held presses alone; automatic play still asks for turns.
  if ((isHeld || UserDataManager::Instance().isAutoClick) && IsMainUILastChild()) uiMainView->DoBGMaskClick();
}

bool UIMainPressLong::TrackPress() {
  if (Input::WasPressed()) {
    const Node* target = Input::PressTargetAt(Input::PointerPosition());
    isPress = target && target->tag == kPressAreaTag;
    timeBegin = Time::Now(Clock::Real);
  }
  // A press at 10.00 s gives false at 10.15 and true at 10.25. Once a release or a drag has
  // cleared isPress, only a new press on a tagged node sets it again.
  if (!Input::IsPointerDown()) isPress = false;
  return isPress && Time::Now(Clock::Real) - timeBegin > kHoldSeconds;
}

bool UIMainPressLong::IsMainUILastChild() const {
  // A view whose template is still loading is not yet among the siblings.
  return uiMainView && uiMainView->IsOpen() && !UIManager::IsInTransition() &&
         StaticHelper::IsLastChild(uiMainView->ViewObject);
}

}  // namespace yx
