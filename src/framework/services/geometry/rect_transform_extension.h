/*
 * Declares the presets, edges and boxes used to lay out rectangles, with static helpers that act
 * on a node passed in and keep no state. Most short helpers only fill in an edge, a corner or the
 * other dimension and pass the call to a general one. Points are handled in three forms: world
 * points, local points measured from the pivot, and fractions counted from the lower-left corner.
 * Two of the helpers convert between the last two forms.
 */
#pragma once

#include "engine/scene/node.h"

namespace yx {

// The values serve as indexes into the tables in the source file, so their order must match those
// tables. Inserting or moving a value here without the same change there selects the wrong
// anchors.
enum class AnchorPresets {
  TopLeft,
  TopCenter,
  TopRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  BottomLeft,
  BottonCenter,
  BottomRight,
  // From here on the presets stretch along one axis or both. This is value 9, the first entry of
  // the second table.
  VerticalStretchLeft,
  VerticalStretchRight,
  VerticalStretchCenter,
  HorizontalStretchTop,
  HorizontalStretchMiddle,
  HorizontalStretchBottom,
  StretchAll
};

// Same order as the first nine anchor presets, since both kinds read the same table of points. A
// pivot is a single point, so there are no stretched values.
enum class PivotPresets {
  TopLeft,
  TopCenter,
  TopRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  BottomLeft,
  BottomCenter,
  BottomRight
};

// Top counts as a far edge because y grows upwards. An edge's axis and its near or far end are all
// the inset code needs to know of it.
enum class Edge { Left, Right, Top, Bottom };

/// The axis along which an edge moves: 0 is horizontal.
inline int AxisOf(Edge edge) { return edge == Edge::Left || edge == Edge::Right ? 0 : 1; }
/// Whether an edge lies at the high end of its axis.
inline bool IsFarEdge(Edge edge) { return edge == Edge::Right || edge == Edge::Top; }

/// An upright box in space.
struct Bounds {
  // `size` is the full extent on each axis, not half of it; Intersects relies on this.
  Vector3 center, size;

  bool Intersects(const Bounds& other) const;
};

/// Places and measures a node's rectangle. The setters return the node.
class RectTransformExtension {
 public:
  // The offsets become the anchored position, so leaving them out resets that position to zero.
  static Node* SetAnchor(Node* self, AnchorPresets align, float offsetX = 0, float offsetY = 0);
  static Node* SetPivot(Node* self, PivotPresets preset);
  static Node* SetDefaultScale(Node* self);

  static Vector2 GetSize(const Node* self) { return self->Size(); }
  static float GetWidth(const Node* self) { return self->Size().x; }
  static float GetHeight(const Node* self) { return self->Size().y; }
  /// The rectangle grows around its pivot.
  static Node* SetSize(Node* self, Vector2 newSize);
  // Passes the current height along, so only the width changes; SetHeight does the reverse.
  static Node* SetWidth(Node* self, float w) { return SetSize(self, {w, GetHeight(self)}); }
  static Node* SetHeight(Node* self, float h) { return SetSize(self, {GetWidth(self), h}); }

  // These move the node so that the named point lies at `p` in its parent's space.
  static Node* SetPivotPosition(Node* self, Vector2 newPos) { return MovePointTo(self, self->Pivot(), newPos); }
  // The pairs are fractions of the rectangle: x runs from 0 at the left to 1 at the right, y from
  // 0 at the bottom to 1 at the top.
  static Node* SetBottomLeftPosition(Node* self, Vector2 p) { return MovePointTo(self, {0, 0}, p); }
  static Node* SetTopLeftPosition(Node* self, Vector2 p) { return MovePointTo(self, {0, 1}, p); }
  static Node* SetBottomRightPosition(Node* self, Vector2 p) { return MovePointTo(self, {1, 0}, p); }
  static Node* SetTopRightPosition(Node* self, Vector2 p) { return MovePointTo(self, {1, 1}, p); }

  // WorldCorners lists bottom-left, top-left, top-right, bottom-right. These four getters and the
  // unpacking in the source file depend on that order.
  static Vector2 GetBottomLeftWorldCorner(const Node* self) { return self->WorldCorners()[0]; }
  static Vector2 GetTopLeftWorldCorner(const Node* self) { return self->WorldCorners()[1]; }
  static Vector2 GetTopRightWorldCorner(const Node* self) { return self->WorldCorners()[2]; }
  static Vector2 GetBottomRightWorldCorner(const Node* self) { return self->WorldCorners()[3]; }
  static Vector2 GetWorldSize(const Node* trans);
  static Vector2 WorldCenter(const Node* current);
  static Bounds GetBounds(const Node* current);
  // True as soon as the boxes overlap or touch; the node need not lie wholly within `other`.
  static bool IsInsideBoundary(const Node* current, const Bounds& other) {
    return other.Intersects(GetBounds(current));
  }
  /// The distances from the left and bottom edges in the node's own units; -1 for one beyond the rectangle's size.
  static Vector2 GetPixelFromWorldPoint(const Node* rectTransform, Vector2 worldPoint);

  /// Fractions of the rectangle, from its lower-left corner.
  static Vector2 ConvertLocalPointToPointNormalizedBySize(const Node* rt, Vector2 p);
  // Reverses the conversion above, with the result measured from the pivot. For size 200 by 100
  // and a centred pivot, (1, 0) becomes (100, -50).
  static Vector2 ConvertPointNormalizedBySizeToLocalPoint(const Node* rt, Vector2 n) {
    return (n - rt->Pivot()) * rt->Size();
  }
  static bool IsLocalPointInRect(const Node* rt, Vector2 localPoint);
  static Vector2 GetBottomLeftCornerDisplacementFromParentBottomLeftCorner(const Node* rt);

  // `parentHint` is the parent, or just its rectangle.
  static float GetInsetFromParentEdge(const Node* child, const Rect& parentHint, Edge parentEdge);
  // Reads the rectangle from the node, so `parentHint` must not be null here. A caller whose node
  // may lack a parent passes a Rect instead.
  static float GetInsetFromParentEdge(const Node* child, const Node* parentHint, Edge parentEdge) {
    return GetInsetFromParentEdge(child, parentHint->GetRect(), parentEdge);
  }
  // `auto` accepts a node or a Rect, and the overloads above sort out which one it is.
  static float GetInsetFromParentLeftEdge(const Node* child, const auto& parentHint) {
    return GetInsetFromParentEdge(child, parentHint, Edge::Left);
  }
  static float GetInsetFromParentRightEdge(const Node* child, const auto& parentHint) {
    return GetInsetFromParentEdge(child, parentHint, Edge::Right);
  }
  static float GetInsetFromParentTopEdge(const Node* child, const auto& parentHint) {
    return GetInsetFromParentEdge(child, parentHint, Edge::Top);
  }
  static float GetInsetFromParentBottomEdge(const Node* child, const auto& parentHint) {
    return GetInsetFromParentEdge(child, parentHint, Edge::Bottom);
  }

  // Puts the child `newInset` inside the given edge with length `newSize` along that edge's axis.
  // The anchors are moved for the calculation and are back at their old values on return.
  static Node* SetInsetAndSizeFromParentEdgeWithCurrentAnchors(Node* child, Edge fixedEdge, float newInset,
                                                               float newSize);
  static Node* SetInsetAndSizeFromParentLeftEdgeWithCurrentAnchors(Node* child, float newInset, float newSize) {
    return SetInsetAndSizeFromParentEdgeWithCurrentAnchors(child, Edge::Left, newInset, newSize);
  }
  static Node* SetInsetAndSizeFromParentRightEdgeWithCurrentAnchors(Node* child, float newInset, float newSize) {
    return SetInsetAndSizeFromParentEdgeWithCurrentAnchors(child, Edge::Right, newInset, newSize);
  }
  static Node* SetInsetAndSizeFromParentTopEdgeWithCurrentAnchors(Node* child, float newInset, float newSize) {
    return SetInsetAndSizeFromParentEdgeWithCurrentAnchors(child, Edge::Top, newInset, newSize);
  }
  static Node* SetInsetAndSizeFromParentBottomEdgeWithCurrentAnchors(Node* child, float newInset, float newSize) {
    return SetInsetAndSizeFromParentEdgeWithCurrentAnchors(child, Edge::Bottom, newInset, newSize);
  }
  // The last step of the setter above, which passes the values it saved before its changes.
  // `sizeChange` is the new length minus the old one along `axisIndex`. Does nothing when the
  // anchors already equal the original ones.
  static void AfterSetInsetAndSizeFromParentEdgeWithCurrentAnchors_RestoreAnchorsIfNeeded(Node* child, int axisIndex,
                                                                                          Vector2 origSizeDelta,
                                                                                          Vector2 origAnchorMin,
                                                                                          Vector2 origAnchorMax,
                                                                                          float sizeChange);
  /// Keeps the inset from `fixedEdge`.
  static Node* SetSizeFromParentEdgeWithCurrentAnchors(Node* child, const Node* parentCached, Edge fixedEdge,
                                                       float newSize);

  // Unless `preservePivot` is set, the pivot is moved to the centre as well.
  static Node* MatchParentSize(Node* rt, bool preservePivot);
  /// Brings a node that reaches the bottom or the top of its outermost canvas back inside its parent.
  static void TryClampPositionToParentBoundary(Node* rt);

 private:
  static Node* MovePointTo(Node* self, Vector2 fractions, Vector2 position);
};

}  // namespace yx
