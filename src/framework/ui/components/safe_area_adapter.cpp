/*
 * Converts the safe area from pixels to anchors between 0 and 1 and sets them on the node. The
 * area and orientation are shared by all adapters: a resize or SetSafeArea stores the area and
 * refreshes that adapter at once, while LateUpdate compares inputs and lets the others catch up.
 */
#include "framework/ui/components/safe_area_adapter.h"

#include "engine/core/global.h"
#include "engine/templates/template_binder.h"
#include "engine/ui/screen.h"

namespace yx {

Rect SafeAreaAdapter::SafeArea;
DeviceOrientation SafeAreaAdapter::Orientation = DeviceOrientation::Unknown;

namespace {

const ResetAtShutdown kReset(SafeAreaAdapter::SafeArea, SafeAreaAdapter::Orientation);

PerEdgeEvaluationModes PaddingsFor(DeviceOrientation orientation) {
  using enum DeviceOrientation;
  // Off lets the edge reach the screen's border. In LandscapeLeft, for example, only the right
  // edge is Off.
  const auto offWhen = [](bool off) { return off ? EdgeEvaluationMode::Off : EdgeEvaluationMode::On; };
  return {.left = offWhen(orientation == LandscapeRight),
          .bottom = offWhen(orientation == Unknown || orientation == Portrait),
          .top = offWhen(orientation == PortraitUpsideDown),
          .right = offWhen(orientation == LandscapeLeft)};
}

}  // namespace

void SafeAreaAdapter::Bind(TemplateBinder& binder) { BIND_FIELDS(binder, autoPadding); }

void SafeAreaAdapter::Awake() {
  Screen::OnResized().AddListener({this, &SafeAreaAdapter::FollowScreen});
  FollowScreen();
}

void SafeAreaAdapter::FollowScreen() { SetSafeArea(Screen::SafeArea()); }

void SafeAreaAdapter::SetSafeArea(const Rect& safeArea) {
  SafeArea = safeArea;
  Refresh(true);
}

void SafeAreaAdapter::Refresh(bool force) {
  const Inputs now{SafeArea, Screen::Size(), Orientation, autoPadding};
  // The inputs are remembered even on a forced refresh, so the next late update does not repeat
  // the work.
  if (std::exchange(last_, now) == now && !force) return;
  // Automatic padding overwrites whatever was set in paddings.
  if (autoPadding) paddings = PaddingsFor(Orientation);
  ApplySafeArea(SafeArea);
}

void SafeAreaAdapter::ApplySafeArea(const Rect& rect) {
  const Vector2 screen = Screen::Size();
  // Without a screen size the divisions below have no meaning, so the old anchors stay.
  if (screen.x <= 0 || screen.y <= 0) return;
  const auto edge = [](EdgeEvaluationMode mode, float safe, float outer) {
    return mode == EdgeEvaluationMode::On ? safe : outer;
  };
  // On a screen 2000 pixels wide, a safe area from x 100 to 1900 gives 0.05 and 0.95; with the
  // left edge Off, the first becomes 0.
  const Vector2 min{edge(paddings.left, rect.x / screen.x, 0), edge(paddings.bottom, rect.y / screen.y, 0)};
  const Vector2 max{edge(paddings.right, rect.Max().x / screen.x, 1), edge(paddings.top, rect.Max().y / screen.y, 1)};
  // Written this way round so that it also rejects what is not a number.
  if (min.x >= 0 && min.y >= 0 && max.x >= 0 && max.y >= 0) GetNode()->SetAnchors(min, max);
}

}  // namespace yx
