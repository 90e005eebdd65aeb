/*
 * Works out anchors, positions and sizes from a node's current values and writes them back through
 * the node's own setters, keeping no state of its own. Presets are used directly as indexes into
 * the tables of points. The inset setters share one routine that pins the anchors to an edge,
 * places the node there and then restores the anchors. The clamp at the end decides by world
 * corners and then acts through those same inset setters.
 */
#include "framework/services/geometry/rect_transform_extension.h"

#include <limits>

#include "engine/ui/canvas.h"
#include "framework/core/extensions/value_extensions.h"

namespace yx {
namespace {

// Gives flat rectangles some depth. GetBounds puts each box at z = 0, so two of its results always
// overlap on that axis and x and y decide.
constexpr float kBoundsThickness = 0.02f;
// The gap left to the parent's edge by TryClampPositionToParentBoundary.
constexpr float kBoundaryInset = 20;

/// The nine points of a rectangle, in the order of both kinds of preset.
constexpr Vector2 kPoints[] = {{0, 1},    {0.5f, 1}, {1, 1},    {0, 0.5f}, {0.5f, 0.5f},
                               {1, 0.5f}, {0, 0},    {0.5f, 0}, {1, 0}};
/// The anchor presets after those.
constexpr std::pair<Vector2, Vector2> kStretches[] = {{{0, 0}, {0, 1}}, {{1, 0}, {1, 1}},       {{0.5f, 0}, {0.5f, 1}},
                                                      {{0, 1}, {1, 1}}, {{0, 0.5f}, {1, 0.5f}}, {{0, 0}, {1, 0}},
                                                      {{0, 0}, {1, 1}}};

// Takes the vector by value, so the caller's original stays as it was and can be used later to
// restore the node.
Vector2 WithAxis(Vector2 vector, int axis, float value) {
  vector[axis] = value;
  return vector;
}

/// The length of `vector`'s projection on `side`, as a fraction of the side.
float FractionAlong(Vector2 vector, Vector2 side) {
  // Dividing the dot product by the squared length gives the fraction without a square root: (3,
  // 4) along (10, 0) is 30 / 100 = 0.3. A side of almost no length gives 0 instead of a division
  // by zero.
  const float squared = side.x * side.x + side.y * side.y;
  return squared < std::numeric_limits<float>::min() ? 0 : std::abs(vector.x * side.x + vector.y * side.y) / squared;
}

}  // namespace

// Boxes overlap when they do so on all three axes. Both sides of the comparison are doubled to
// avoid halving the sizes: centres 0 and 3 with sizes 2 and 4 give 6 <= 6, so boxes that just
// touch count.
bool Bounds::Intersects(const Bounds& other) const {
  return std::ranges::all_of(std::array{&Vector3::x, &Vector3::y, &Vector3::z}, [&](float Vector3::* axis) {
    return 2 * std::abs(center.*axis - other.center.*axis) <= size.*axis + other.size.*axis;
  });
}

// The first nine presets put both anchors on one point, and the rest index kStretches after nine
// is subtracted: HorizontalStretchTop is 12, so it takes entry 3, (0, 1) to (1, 1). A value past
// both tables changes the position but leaves the anchors.
Node* RectTransformExtension::SetAnchor(Node* self, AnchorPresets align, float offsetX, float offsetY) {
  self->SetAnchoredPosition({offsetX, offsetY});
  const auto index = static_cast<size_t>(align);
  if (index < std::size(kPoints)) {
    self->SetAnchors(kPoints[index], kPoints[index]);
  } else if (const size_t stretch = index - std::size(kPoints); stretch < std::size(kStretches)) {
    self->SetAnchors(kStretches[stretch].first, kStretches[stretch].second);
  }
  return self;
}

Node* RectTransformExtension::SetPivot(Node* self, PivotPresets preset) {
  if (const auto index = static_cast<size_t>(preset); index < std::size(kPoints)) self->SetPivot(kPoints[index]);
  return self;
}

Node* RectTransformExtension::SetDefaultScale(Node* self) {
  self->SetLocalScale(1);
  return self;
}

Node* RectTransformExtension::SetSize(Node* self, Vector2 newSize) {
  self->SetSize(newSize);
  return self;
}

// Subtracts the point's offset from the pivot. With a centred pivot and size 100 by 40, the
// lower-left corner is at (-50, -20), so bringing it to (0, 0) puts the node at (50, 20).
Node* RectTransformExtension::MovePointTo(Node* self, Vector2 fractions, Vector2 position) {
  self->SetLocalPosition(position - ConvertPointNormalizedBySizeToLocalPoint(self, fractions));
  return self;
}

Vector2 RectTransformExtension::GetWorldSize(const Node* trans) {
  const auto [bottomLeft, topLeft, topRight, bottomRight] = trans->WorldCorners();
  return {(topRight - topLeft).Length(), (topLeft - bottomLeft).Length()};
}

Vector2 RectTransformExtension::WorldCenter(const Node* current) {
  const auto [bottomLeft, topLeft, topRight, bottomRight] = current->WorldCorners();
  const Vector2 pivot = current->WorldPosition();
  Vector2 center;
  for (int axis : {0, 1}) {
    const auto [low, high] = std::minmax({pivot[axis], topLeft[axis], topRight[axis], bottomRight[axis]});
    center[axis] = (low + high) / 2;
  }
  return center;
}

Bounds RectTransformExtension::GetBounds(const Node* current) {
  const Vector2 center = WorldCenter(current), size = GetWorldSize(current);
  return {{center.x, center.y, 0}, {size.x, size.y, kBoundsThickness}};
}

Vector2 RectTransformExtension::GetPixelFromWorldPoint(const Node* rectTransform, Vector2 worldPoint) {
  const auto [bottomLeft, topLeft, topRight, bottomRight] = rectTransform->WorldCorners();
  const Vector2 offset = bottomLeft - worldPoint;
  // FractionAlong drops the sign, so it does not matter that these sides and the offset point
  // towards the left or the bottom.
  const Vector2 fractions{FractionAlong(offset, topLeft - topRight), FractionAlong(offset, bottomLeft - topLeft)};
  const Vector2 pixel = fractions * rectTransform->Size();
  return {fractions.x > 1 ? -1 : pixel.x, fractions.y > 1 ? -1 : pixel.y};
}

Vector2 RectTransformExtension::ConvertLocalPointToPointNormalizedBySize(const Node* rt, Vector2 p) {
  const Rect rect = rt->GetRect();
  return {(p.x - rect.x) / rect.width, (p.y - rect.y) / rect.height};
}

bool RectTransformExtension::IsLocalPointInRect(const Node* rt, Vector2 localPoint) {
  return VectorExtension::IsWithin01(ConvertLocalPointToPointNormalizedBySize(rt, localPoint));
}

Vector2 RectTransformExtension::GetBottomLeftCornerDisplacementFromParentBottomLeftCorner(const Node* rt) {
  // A node without a parent is measured against a default Rect.
  const Rect parent = rt->Parent() ? rt->Parent()->GetRect() : Rect();
  return {GetInsetFromParentLeftEdge(rt, parent), GetInsetFromParentBottomEdge(rt, parent)};
}

// An inset is positive when the child's edge lies inside the parent's. For a parent from -50 to 50
// and a child from -10 to 10 at position 30, the right inset is 50 - 10 - 30 = 10 and the left one
// is 30 - 10 + 50 = 70.
float RectTransformExtension::GetInsetFromParentEdge(const Node* child, const Rect& parentHint, Edge parentEdge) {
  const Vector2 position = child->LocalPosition();
  const Vector2 insets = IsFarEdge(parentEdge) ? parentHint.Max() - child->GetRect().Max() - position
                                               : position + child->GetRect().Min() - parentHint.Min();
  return insets[AxisOf(parentEdge)];
}

Node* RectTransformExtension::SetInsetAndSizeFromParentEdgeWithCurrentAnchors(Node* child, Edge fixedEdge,
                                                                              float newInset, float newSize) {
  const int axis = AxisOf(fixedEdge);
  const Vector2 anchorMin = child->AnchorMin(), anchorMax = child->AnchorMax(), sizeDelta = child->SizeDelta();
  // Has to be measured before the setters below change the size.
  const float sizeChange = newSize - child->Size()[axis], pivot = child->Pivot()[axis];
  const bool far = IsFarEdge(fixedEdge);
  // Distance from the pinned edge to the pivot, negative from a far edge. Inset 20, size 100 and
  // pivot 0.25 give 20 + 25 = 45 from the left, or -20 - 75 = -95 from the right.
  const float position = far ? -newInset - newSize * (1 - pivot) : newInset + newSize * pivot;

  // `far` becomes 0 or 1, so both anchors meet on the edge along this axis. With no stretch left
  // there, the size delta is the size itself.
  child->SetAnchors(WithAxis(anchorMin, axis, far), WithAxis(anchorMax, axis, far));
  child->SetSizeDelta(WithAxis(sizeDelta, axis, newSize));
  child->SetAnchoredPosition(WithAxis(child->AnchoredPosition(), axis, position));
  AfterSetInsetAndSizeFromParentEdgeWithCurrentAnchors_RestoreAnchorsIfNeeded(child, axis, sizeDelta, anchorMin,
                                                                              anchorMax, sizeChange);
  return child;
}

void RectTransformExtension::AfterSetInsetAndSizeFromParentEdgeWithCurrentAnchors_RestoreAnchorsIfNeeded(
    Node* child, int axisIndex, Vector2 origSizeDelta, Vector2 origAnchorMin, Vector2 origAnchorMax, float sizeChange) {
  if (child->AnchorMin() == origAnchorMin && child->AnchorMax() == origAnchorMax) return;
  // Saved before the anchors go back and written again after, so that restoring them does not move
  // the node.
  const Vector2 position = child->LocalPosition();
  child->SetAnchors(origAnchorMin, origAnchorMax);
  child->SetLocalPosition(position);
  // The old delta plus the growth gives the new size under the old anchors. A node of 80 stretched
  // over 100 has delta -20; resized to 50 it gets -20 - 30 = -50.
  child->SetSizeDelta(WithAxis(child->SizeDelta(), axisIndex, origSizeDelta[axisIndex] + sizeChange));
}

Node* RectTransformExtension::SetSizeFromParentEdgeWithCurrentAnchors(Node* child, const Node* parentCached,
                                                                      Edge fixedEdge, float newSize) {
  const float inset = GetInsetFromParentEdge(child, parentCached, fixedEdge);
  return SetInsetAndSizeFromParentEdgeWithCurrentAnchors(child, fixedEdge, inset, newSize);
}

Node* RectTransformExtension::MatchParentSize(Node* rt, bool preservePivot) {
  // The default offsets of SetAnchor put the node at zero, and an empty size delta then makes it
  // as large as its parent.
  SetAnchor(rt, AnchorPresets::StretchAll)->SetSizeDelta({});
  return preservePivot ? rt : SetPivot(rt, PivotPresets::MiddleCenter);
}

void RectTransformExtension::TryClampPositionToParentBoundary(Node* rt) {
  const Node* canvas = nullptr;
  // The loop does not stop at the first canvas, so the outermost one wins. Without a canvas the
  // node is left alone.
  for (const Node* above = rt->Parent(); above; above = above->Parent()) {
    if (above->GetComponent<Canvas>()) canvas = above;
  }
  if (!canvas) return;
  // World corners are compared, and touching the edge is enough. The bottom is tested first, so a
  // node that reaches both edges is placed from the bottom. The height is passed back unchanged.
  if (GetBottomLeftWorldCorner(rt).y <= GetBottomLeftWorldCorner(canvas).y) {
    SetInsetAndSizeFromParentBottomEdgeWithCurrentAnchors(rt, kBoundaryInset, GetHeight(rt));
  } else if (GetTopLeftWorldCorner(rt).y >= GetTopLeftWorldCorner(canvas).y) {
    SetInsetAndSizeFromParentTopEdgeWithCurrentAnchors(rt, kBoundaryInset, GetHeight(rt));
  }
}

}  // namespace yx
