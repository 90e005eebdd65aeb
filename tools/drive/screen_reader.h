#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/canvas.h"

namespace yx {

/// A widget that the pointer can get at.
struct Reachable {
  Node* node = nullptr;
  std::string name;
  std::string label;  ///< The texts inside it, joined by spaces.
  Vector2 point;      ///< A pixel of it that nothing covers.
};

/// What a player can see and reach in this frame. Its lists are in reading order: from the top, then from the left.
class ScreenReader {
 public:
  enum class Gesture { Press, Drag };

  /// Without their markup. Those behind another view's mask or panel are left out.
  std::vector<std::string> Texts() const;
  /// All that would answer a press.
  std::vector<Reachable> Buttons() const;
  /// The reachable widgets of that name or, when there are none, with that label.
  std::vector<Reachable> Find(std::string_view nameOrLabel, Gesture gesture = Gesture::Press) const;
  /// Why `Find` found nothing.
  std::string Explain(std::string_view nameOrLabel) const;
  /// Whether there are things below that node that take taps, and all of them are covered.
  bool IsCovered(const Node* root) const;

 private:
  using Placed = CanvasElement::Placed;

  const Placed* HitAt(Vector2 pixel) const;
  bool IsReadable(const Placed& text) const;
  bool Reaches(const Node* node, Vector2 pixel, Gesture gesture) const;
  std::optional<Reachable> Reach(Node* node, Gesture gesture) const;
  std::vector<Reachable> ReachAll(const std::vector<Node*>& nodes, Gesture gesture) const;
  /// The part of the node that is not clipped away.
  Rect VisibleBounds(const Node* node) const;

  std::vector<Placed> placed_ = CanvasElement::PlaceAll();
};

}  // namespace yx
