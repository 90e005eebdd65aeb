#include "framework/ui/components/panel_drag.h"

#include "engine/templates/template_binder.h"
#include "engine/time/time.h"
#include "engine/ui/screen.h"
#include "engine/widgets/scroll_view.h"

namespace yx {
namespace {

/// Pixels: the least sideways move that goes to the scroll view, and the least travel that counts as a direction.
constexpr float kMinDrag = 4;
constexpr float kTotalThreshold = 10;
constexpr double kClickSeconds = 0.2;

}  // namespace

void UIPanelDrag::Bind(TemplateBinder& binder) {
  localPos = GetNode()->AnchoredPosition();
  BIND_FIELDS(binder, isHaveScrollHorizen, localPos);
  if (!binder.ReadReference("dragPlane", m_DragPlane)) m_DragPlane = GetNode()->Parent();
}

void UIPanelDrag::OnPointerDown(const PointerData& pointer) {
  totalChange_ = {};
  isDragSelf_ = isDragOut_ = false;
  actionOnPointerDown(pointer);
  timePress_ = Time::Now(Clock::Real);
  grabOffset_ = Screen::ScreenToWorld(pointer.position) - GetNode()->WorldPosition();
}

void UIPanelDrag::OnPointerUp(const PointerData& pointer) {
  (Time::Now(Clock::Real) - timePress_ < kClickSeconds ? actionOnClick : actionOnPointerUp)(pointer);
}

void UIPanelDrag::OnBeginDrag(const PointerData& pointer) {
  // A scroll view is told of a drag only when it may get the rest of it.
  scrollRect_ = isHaveScrollHorizen ? GetNode()->GetComponentInParent<ScrollView>() : nullptr;
  if (scrollRect_) scrollRect_->OnBeginDrag(pointer);
}

void UIPanelDrag::OnDrag(const PointerData& pointer) {
  const float sideways = std::abs(pointer.delta.x);
  if (scrollRect_ && !isDragSelf_ && sideways > kMinDrag && sideways > std::abs(pointer.delta.y)) {
    return scrollRect_->OnDrag(pointer);
  }
  if (isDragOut_) return;
  totalChange_ += pointer.delta;
  isDragSelf_ |= std::abs(totalChange_.y) > kTotalThreshold;
  if (!m_DragPlane) return;
  GetNode()->SetWorldPosition(Screen::ScreenToWorld(pointer.position) - grabOffset_);

  if (m_DragPlane->GetRect().Contains(Screen::ScreenToLocal(m_DragPlane, pointer.position))) return;
  if (const PointerAction* action = ActionForTravel()) {
    isDragOut_ = true;
    (*action)(pointer);
  }
}

const UIPanelDrag::PointerAction* UIPanelDrag::ActionForTravel() const {
  if (totalChange_.y > kTotalThreshold) return &actionFromUpDrag;
  if (totalChange_.y < -kTotalThreshold) return &actionFromBottomDrag;
  if (isHaveScrollHorizen) return nullptr;
  if (totalChange_.x > kTotalThreshold) return &actionFromRightDrag;
  return totalChange_.x < -kTotalThreshold ? &actionFromLeftDrag : nullptr;
}

void UIPanelDrag::OnEndDrag(const PointerData& pointer) {
  // Also after the panel took the drag over, or the scroll view would think itself held for ever.
  if (scrollRect_) scrollRect_->OnEndDrag(pointer);
  GetNode()->SetAnchoredPosition(localPos);
}

void UIPassScrollEvent::Bind(TemplateBinder& binder) { binder.ReadReference("objToPass", objToPass); }

}  // namespace yx
