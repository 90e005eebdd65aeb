#include "framework/ui/components/rect_transform_size_fitter.h"

#include "engine/core/log.h"
#include "engine/ui/screen.h"
#include "framework/ui/components/safe_area_adapter.h"
#include "framework/ui/view/enum_attribute.h"

namespace yx {
namespace {

/// Managers and other holders above a canvas have no size, so they do not count as rectangles.
Node* OutermostRectangle(Node* node) {
  Node* outermost = node;
  for (; node; node = node->Parent()) {
    if (node->Size() != Vector2{}) outermost = node;
  }
  return outermost;
}

}  // namespace

void RectTransformSizeFitter::Bind(TemplateBinder& binder) {
  binder.ReadReference("target", target);
  ReadEnum(binder, "stretchMode", stretchMode);
}

Task<> RectTransformSizeFitter::FitSoon() {
  if (!target) target = OutermostRectangle(GetNode());
  // The safe area and the layout have settled by then.
  co_await NextFrame();
  co_await NextFrame();
  Fit();
}

void RectTransformSizeFitter::Fit() {
  if (!target) return Log::Error("Cannot Fit - no target found on " + GetNode()->Name());
  using enum StretchMode;
  if (stretchMode == Fullscreen) return CoverTarget();
  CrossMargin(stretchMode == Top || stretchMode == Bottom ? 1 : 0, stretchMode == Top || stretchMode == Right);
}

void RectTransformSizeFitter::CoverTarget() {
  Node* node = GetNode();
  node->SetPivot({0.5f, 0.5f});
  node->Stretch();
  node->SetWorldPosition(target->WorldPosition());
  node->SetSize(target->Size());
}

void RectTransformSizeFitter::CrossMargin(int axis, bool farEdge) {
  Node* node = GetNode();
  const Rect& safe = SafeAreaAdapter::SafeArea;
  const float margin = farEdge ? Screen::Size()[axis] - safe.Max()[axis] : safe.Min()[axis];
  const float length = node->Size()[axis];

  Vector2 anchorMin{0, 0}, anchorMax{1, 1}, pivot{0.5f, 0.5f}, position, size;
  anchorMin[axis] = anchorMax[axis] = farEdge ? 1 : 0;
  // Pivoted on its inner side, the bar grows outwards.
  pivot[axis] = farEdge ? 0 : 1;
  position[axis] = farEdge ? -length : length;
  size[axis] = length + margin;
  node->SetAnchors(anchorMin, anchorMax);
  node->SetPivot(pivot);
  node->SetAnchoredPosition(position);
  node->SetSizeDelta(size);
}

}  // namespace yx
