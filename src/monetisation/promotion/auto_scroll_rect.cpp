/*
 * Glides the list in LateUpdate once a pause has run out. Hovering and dragging act through
 * SetAutoMove, which also restarts that pause. The position is read back on each step, so gliding
 * resumes wherever a drag left it.
 */
#include "monetisation/promotion/auto_scroll_rect.h"

#include "engine/ui/presence.h"
#include "engine/ui/screen.h"
#include "monetisation/promotion/game_push.h"

namespace yx {

void AutoScrollRect::SetAutoMove(bool autoMove) {
  _autoMove = autoMove;
  _curRunTime = 0;
}

void AutoScrollRect::OnBeginDrag(const PointerData& pointer) {
  ScrollView::OnBeginDrag(pointer);
  SetAutoMove(false);
}

void AutoScrollRect::OnEndDrag(const PointerData& pointer) {
  ScrollView::OnEndDrag(pointer);
  SetAutoMove(true);
}

void AutoScrollRect::FollowPointer() {
  const bool hovered = Screen::BoundsOf(GetNode()).Contains(Input::PointerPosition());
  // Acts only on a change: calling OnLeave each frame would keep resetting the pause, and the list
  // would never move.
  if (std::exchange(hovered_, hovered) != hovered) hovered ? OnEnter() : OnLeave();
}

void AutoScrollRect::LateUpdate() {
  FollowPointer();
  const float range = MaxOffset().y;
  if (!_autoMove || range <= 0 || Presence::IsPlayerAway()) return;
  if (_curRunTime < _delay) {
    _curRunTime += Time::Delta();
    return;
  }
  constexpr float kEnd = 0.001f;
  const float height = 1 - Offset().y / range;
  const int direction = height > 1 - kEnd ? -1 : height < kEnd ? 1 : _curValue;
  // Resting only at the turn lets a slow list leave its end.
  if (std::exchange(_curValue, direction) != direction) _curRunTime = 0;
  // At the top, height is 1 and direction -1. With a delta of 0.02 and the default speed of 0.15,
  // step is -0.003, so the offset becomes 0.003 of the range.
  const float step = Time::Delta() * static_cast<float>(direction) * GamePushSetting::Instance().scrollSpeed;
  SetOffset({Offset().x, (1 - height - step) * range});
}

}  // namespace yx
