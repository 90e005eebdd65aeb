/*
 * Converts points between screen, canvas and node space, fits anchors and rectangles to each
 * other, and locates the characters of a text. The character functions build on one another: one
 * reads the quad from the text, others scale it or carry it into world space, and the last ones
 * take a midpoint of two corners. An empty optional passes through this chain untouched, so a bad
 * index is checked in one place only.
 */
#include "framework/services/geometry/ui_util.h"

#include "engine/ui/input.h"
#include "engine/widgets/text.h"

namespace yx {
namespace {

// Indexes into Corners, so the order must stay that of the array.
enum Corner { kTopLeft, kTopRight, kBottomRight, kBottomLeft };

// Clamping keeps the anchors within the parent even when the child sticks out. `size` must not be
// zero on either axis, which the caller checks beforehand.
Vector2 FractionsOf(Vector2 point, Vector2 size) {
  return {std::clamp(point.x / size.x, 0.f, 1.f), std::clamp(point.y / size.y, 0.f, 1.f)};
}

std::optional<UIUtil::Corners> Mapped(std::optional<UIUtil::Corners> corners, const Transform2D& transform) {
  if (corners) {
    for (Vector2& corner : *corners) corner = transform.Apply(corner);
  }
  return corners;
}

std::optional<Vector2> Midway(const std::optional<UIUtil::Corners>& corners, Corner from, Corner to) {
  return corners ? std::optional(((*corners)[from] + (*corners)[to]) / 2) : std::nullopt;
}

}  // namespace

bool UIUtil::IsInScreenRange(const Node* rect, Vector2 mousePosition, Vector2& offset) {
  // The node's lower-left corner if its pivot were at the pixel.
  const Vector2 low = mousePosition - rect->SizeDelta() * rect->Pivot();
  // Space left over at the right and the top; negative where the node sticks out.
  const Vector2 room = Screen::Size() - (low + rect->SizeDelta());
  // A node too wide for the screen is corrected at the right, one too tall at the bottom. On a
  // screen 1920 wide, a node of 200 starting at 1800 has room -80 and so moves 80 to the left.
  offset = {room.x < 0 ? room.x : std::max(-low.x, 0.f), low.y < 0 ? -low.y : std::min(room.y, 0.f)};
  return offset == Vector2();
}

std::optional<Vector2> UIUtil::WorldToCanvasLocalPosition(const Node* canvasRect, Vector2 position) {
  // A zero determinant means that the matrix has no inverse, so no local point can be worked out.
  if (canvasRect->LocalToWorld().Determinant() == 0) return std::nullopt;
  return canvasRect->InverseTransformPoint(position);
}

std::optional<Vector2> UIUtil::ScreenPointToLocalPointInCanvas(const Node* canvasRect, Vector2 screenPoint) {
  return WorldToCanvasLocalPosition(canvasRect, Screen::ScreenToWorld(screenPoint));
}

std::optional<Vector2> UIUtil::ScreenPointToWorldPointInCanvas(const Node* canvasRect, Vector2 screenPoint) {
  // The local point itself is not used; the call only tells whether the canvas can be mapped at
  // all.
  if (!ScreenPointToLocalPointInCanvas(canvasRect, screenPoint)) return std::nullopt;
  return Screen::ScreenToWorld(screenPoint);
}

Vector2 UIUtil::ScreenPointToLocalPointInRectangle(const Node* rt, const PointerData& pointerEventData) {
  return Screen::ScreenToLocal(rt, pointerEventData.position);
}

Vector2 UIUtil::GetWorldVectorBetweenCustomLocalPivots(const Node* firstRT, Vector2 customPivotOnFirstRect01,
                                                       const Node* secondRT, Vector2 customPivotOnSecondRect01) {
  const auto inWorld = [](const Node* node, Vector2 fractions) {
    return node->TransformPoint(RectTransformExtension::ConvertPointNormalizedBySizeToLocalPoint(node, fractions));
  };
  return inWorld(secondRT, customPivotOnSecondRect01) - inWorld(firstRT, customPivotOnFirstRect01);
}

void UIUtil::BringRectToAnchorsFor(std::span<Node* const> transforms) {
  for (Node* transform : transforms) BringRectToAnchorsFor(transform);
}

// Moves the anchors to the corners of the rectangle, as fractions of the parent. A child from 50
// to 150 in a parent 200 wide gets anchors 0.25 and 0.75. Without a parent they span the full
// range, and under an empty parent they stay as they are, which avoids dividing by zero.
void UIUtil::BringAnchorsToRectFor(Node* transform) {
  const Node* parent = transform->Parent();
  if (!parent) {
    transform->SetAnchors({0, 0}, {1, 1});
  } else if (!parent->GetRect().IsEmpty()) {
    const Vector2 corner = RectTransformExtension::GetBottomLeftCornerDisplacementFromParentBottomLeftCorner(transform);
    transform->SetAnchors(FractionsOf(corner, parent->Size()), FractionsOf(corner + transform->Size(), parent->Size()));
  }
  // Runs in all three cases: zero offsets make the rectangle fill its anchors exactly.
  BringRectToAnchorsFor(transform);
}

void UIUtil::BringAnchorsToRectFor(std::span<Node* const> transforms) {
  for (Node* transform : transforms) BringAnchorsToRectFor(transform);
}

void UIUtil::GrowSizeDirectionally(Node* rectTransform, Edge edge, float amount) {
  Vector2 growth;
  growth[AxisOf(edge)] = amount;
  rectTransform->SetSize(rectTransform->Size() + growth);
  // Growth spreads evenly around a centred pivot, so half of it is made up by moving. Growing the
  // left edge by 10 shifts the node by -5, and the right edge stays put.
  rectTransform->SetLocalPosition(rectTransform->LocalPosition() + growth * (IsFarEdge(edge) ? 0.5f : -0.5f));
}

std::optional<UIUtil::Corners> UIUtil::GetCharQuadVertsInObjectSpaceUnscaledByCanvas(Text& textComp, int charIndex) {
  const Canvas* canvas = textComp.GetNode()->GetComponentInParent<Canvas>();
  // A text outside any canvas counts as scale 1.
  const float scale = canvas ? canvas->ScaleFactor() : 1;
  return Mapped(GetCharQuadVertsPositionsInObjectSpaceScaledByCanvas(textComp, charIndex),
                Transform2D::From({}, 0, {scale, scale}));
}

std::optional<UIUtil::Corners> UIUtil::GetCharQuadVertsPositionsInObjectSpaceScaledByCanvas(Text& textComp,
                                                                                            int charIndex) {
  const std::vector<Rect> quads = textComp.CharacterQuads();
  // `std::ssize` is signed, so the comparison with an int index is sound, and a negative index is
  // turned away first.
  if (charIndex < 0 || charIndex >= std::ssize(quads)) return std::nullopt;
  const Vector2 low = quads[charIndex].Min(), high = quads[charIndex].Max();
  return Corners{Vector2{low.x, high.y}, high, Vector2{high.x, low.y}, low};
}

std::optional<UIUtil::Corners> UIUtil::GetCharQuadVertsPositionsInWorldSpaceScaledByCanvas(Text& textComp,
                                                                                           int charIndex) {
  return Mapped(GetCharQuadVertsPositionsInObjectSpaceScaledByCanvas(textComp, charIndex),
                textComp.GetNode()->LocalToWorld());
}

std::optional<Vector2> UIUtil::GetCharQuadCenterPositionInObjectSpaceScaledByCanvas(Text& textComp, int charIndex) {
  // Opposite corners are enough, as their midpoint is the centre of the quad.
  return Midway(GetCharQuadVertsPositionsInObjectSpaceScaledByCanvas(textComp, charIndex), kTopLeft, kBottomRight);
}

std::optional<Vector2> UIUtil::GetCharQuadCenterPositionInWorldSpaceScaledByCanvas(Text& textComp, int charIndex) {
  return Midway(GetCharQuadVertsPositionsInWorldSpaceScaledByCanvas(textComp, charIndex), kTopLeft, kBottomRight);
}

std::optional<Vector2> UIUtil::GetCharQuadCenterLeftPositionInWorldSpaceScaledByCanvas(Text& textComp, int charIndex) {
  // Both corners lie on the left side, so this is the middle of the character's left edge, also
  // when the node is rotated.
  return Midway(GetCharQuadVertsPositionsInWorldSpaceScaledByCanvas(textComp, charIndex), kTopLeft, kBottomLeft);
}

}  // namespace yx
