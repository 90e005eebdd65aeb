/*
 * Holds the surface's size, safe area and camera scale in one global state, and derives the
 * conversions between world, pixels and nodes from `WorldToScreen`. `Refresh` copies the
 * platform's values, so a new size shows only after it runs.
 */
#include "engine/ui/screen.h"

#include "engine/core/global.h"
#include "engine/platform/platform.h"
#include "engine/scene/node.h"

namespace yx {
namespace {

struct ScreenState {
  Vector2 size{1080, 2160};
  Rect safeArea{0, 0, 1080, 2160};
  float orthographicSize = 10.8f;
  Event<> onResized;
};

}  // namespace

Vector2 Screen::Size() { return Global<ScreenState>().size; }
Rect Screen::SafeArea() { return Global<ScreenState>().safeArea; }
Event<>& Screen::OnResized() { return Global<ScreenState>().onResized; }
float Screen::OrthographicSize() { return Global<ScreenState>().orthographicSize; }

void Screen::SetOrthographicSize(float size) {
  if (std::exchange(Global<ScreenState>().orthographicSize, size) != size) OnResized().Invoke();
}

Transform2D Screen::WorldToScreen() {
  // At the defaults 2160 / 21.6 gives 100 pixels a unit, so world (1, 0) lies at pixel (640,
  // 1080).
  const float pixelsPerUnit = Size().y / (2 * OrthographicSize());
  return Transform2D::From(Size() / 2, 0, {pixelsPerUnit, pixelsPerUnit});
}

Vector2 Screen::ScreenToLocal(const Node* node, Vector2 pixel) {
  return node->InverseTransformPoint(ScreenToWorld(pixel));
}

Rect Screen::BoundsOf(const Node* node) { return (WorldToScreen() * node->LocalToWorld()).Bounds(node->GetRect()); }

void Screen::Refresh() {
  ScreenState& state = Global<ScreenState>();
  const Vector2 size = Platform::Current().ScreenSize();
  const Rect safeArea = Platform::Current().SafeArea();
  // A size below one pixel is ignored: at height 0 the camera's scale would be 0 and have no
  // inverse.
  if (size.x < 1 || size.y < 1 || (size == state.size && safeArea == state.safeArea)) return;
  // Stored before the event, so that listeners read the new values.
  state.size = size;
  state.safeArea = safeArea;
  state.onResized.Invoke();
}

}  // namespace yx
