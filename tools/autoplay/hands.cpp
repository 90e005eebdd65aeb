/*
 * Taps and waits as a person would. All waiting goes through `Pause`, which advances the game
 * frame by frame, and each tap is followed by a reaction time and by any running view transition.
 */
#include "autoplay/hands.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/platform/virtual_platform.h"
#include "framework/ui/ui_manager.h"

namespace yx {
namespace {

constexpr double kFrame = 1.0 / VirtualPlatform::kFramesPerSecond;
constexpr double kReactionSeconds = 0.25;
constexpr int kLooks = 16;  ///< How often a widget is looked for, a reaction time apart.

}  // namespace

void Hands::Pause(double seconds) {
  // Whole frames are run, so a fraction counts as one. `afterFrame` must be set beforehand, as
  // calling an empty `std::function` throws.
  for (; seconds > 0; seconds -= kFrame) {
    Wait(kFrame);
    if (Engine::Current().IsQuitting()) throw DriveError("the game has quit");
    afterFrame();
  }
}

std::string Hands::Top() {
  const Ref<UIView> top = UIManager::GetTopView();
  return top ? top->ClassName() : "";
}

void Hands::Settle() {
  // Gives up quietly after a second's worth of frames.
  for (int left = VirtualPlatform::kFramesPerSecond; left > 0 && UIManager::IsInTransition(); --left) Pause(kFrame);
}

void Hands::Press(const Reachable& widget) {
  Tap(widget);
  Pause(kReactionSeconds);
  Settle();
}

bool Hands::Try(std::string_view name) {
  const std::vector<Reachable> found = ScreenReader().Find(name);
  if (!found.empty()) Press(found.front());
  return !found.empty();
}

bool Hands::TryAny(std::initializer_list<std::string_view> names) {
  const std::vector<Reachable> buttons = Buttons();
  // The order of `names` decides, not that of the buttons on the screen.
  return std::ranges::any_of(names, [&](std::string_view name) {
    const auto found = std::ranges::find(buttons, name, &Reachable::name);
    if (found != buttons.end()) Press(*found);
    return found != buttons.end();
  });
}

void Hands::Press(std::initializer_list<std::string_view> targets) {
  for (const std::string_view target : targets) {
    for (int look = 1; !Try(target); ++look) {
      // Sixteen looks with fifteen pauses of 0.25 seconds between them, about 3.75 seconds.
      if (look == kLooks) throw DriveError(std::string(target) + " did not come, on " + Top());
      Pause(kReactionSeconds);
    }
  }
}

}  // namespace yx
