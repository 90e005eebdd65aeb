#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/ui/screen.h"
#include "framework/services/geometry/rect_transform_extension.h"

namespace yx {

class Text;
struct PointerData;

/// Geometry between widgets, the screen and the characters of a text.
class UIUtil {
 public:
  /// Top-left, top-right, bottom-right, bottom-left.
  using Corners = std::array<Vector2, 4>;

  /// Whether the node would be wholly on screen with its pivot at that pixel. If not, `offset` brings it back.
  static bool IsInScreenRange(const Node* rect, Vector2 mousePosition, Vector2& offset);

  // A node that is scaled to nothing has no point under a pixel.
  static Vector2 WorldToScreenPointForCanvas(Vector2 position) { return Screen::WorldToScreen(position); }
  static std::optional<Vector2> WorldToCanvasLocalPosition(const Node* canvasRect, Vector2 position);
  static std::optional<Vector2> ScreenPointToLocalPointInCanvas(const Node* canvasRect, Vector2 screenPoint);
  static std::optional<Vector2> ScreenPointToWorldPointInCanvas(const Node* canvasRect, Vector2 screenPoint);
  static Vector2 ScreenPointToLocalPointInRectangle(const Node* rt, const PointerData& pointerEventData);
  static Vector2 GetWorldVectorBetweenCustomLocalPivots(const Node* firstRT, Vector2 customPivotOnFirstRect01,
                                                        const Node* secondRT, Vector2 customPivotOnSecondRect01);

  static void BringRectToAnchorsFor(Node* transform) { transform->SetOffsets({}, {}); }
  static void BringRectToAnchorsFor(std::span<Node* const> transforms);
  static void BringAnchorsToRectFor(Node* transform);
  static void BringAnchorsToRectFor(std::span<Node* const> transforms);
  /// With a centred pivot, the opposite edge stays where it is.
  static void GrowSizeDirectionally(Node* rectTransform, Edge edge, float amount);

  // These give nothing for a character that was not laid out. "Unscaled" corners are in screen pixels from the pivot.
  static std::optional<Corners> GetCharQuadVertsInObjectSpaceUnscaledByCanvas(Text& textComp, int charIndex);
  static void GetUITextCharQuadVertsPositionsInObjectSpaceScaledByCanvas(Text& textComp, int charIndex,
                                                                         std::optional<Corners>& positions) {
    positions = GetCharQuadVertsPositionsInObjectSpaceScaledByCanvas(textComp, charIndex);
  }
  static std::optional<Corners> GetCharQuadVertsPositionsInObjectSpaceScaledByCanvas(Text& textComp, int charIndex);
  static std::optional<Corners> GetCharQuadVertsPositionsInWorldSpaceScaledByCanvas(Text& textComp, int charIndex);
  static std::optional<Vector2> GetCharQuadCenterPositionInObjectSpaceScaledByCanvas(Text& textComp, int charIndex);
  static std::optional<Vector2> GetCharQuadCenterPositionInWorldSpaceScaledByCanvas(Text& textComp, int charIndex);
  static std::optional<Vector2> GetCharQuadCenterLeftPositionInWorldSpaceScaledByCanvas(Text& textComp, int charIndex);
};

}  // namespace yx
