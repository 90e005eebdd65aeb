#include "startup/guide/guide.h"

#include "engine/ui/screen.h"
#include "framework/services/geometry/ui_util.h"

namespace yx {

void UIGuideTipsPositionFit::LateUpdate() {
  Node* box = GetNode();
  if (!target || !box->Parent()) return;
  // In pixels throughout, so that the gap is the same in a window of any size.
  const Vector2 anchor = Screen::WorldToScreen(target->WorldPosition());
  const float gap = Screen::BoundsOf(box).height + Screen::BoundsOf(target).height;
  Vector2 place{Screen::Size().x / 2, anchor.y - gap}, overflow;
  if (!UIUtil::IsInScreenRange(box, place, overflow)) place.y = anchor.y + gap;
  box->SetAnchoredPosition({0, Screen::ScreenToLocal(box->Parent(), place).y});
}

}  // namespace yx
