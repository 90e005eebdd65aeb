/*
 * Works out which texts can be read and which widgets can be pressed or dragged, from one list of
 * placed graphics taken when the reader is built. Later entries of that list lie above earlier
 * ones, and the tests for hits and covering depend on that order. Nodes are found by name in the
 * world or through the graphics, then a few spots inside each one's visible part are tried until
 * one leads back to it. Explain retraces the same steps to name the one that failed. The
 * placements are not refreshed, so a reader has to be built anew once a frame has changed the
 * screen.
 */
#include "drive/screen_reader.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "engine/ui/input.h"
#include "engine/ui/screen.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace yx {
namespace {

/// Where a widget is tried along each side, the middle first.
constexpr float kSpots[] = {0.5f, 0.3f, 0.7f, 0.12f, 0.88f, 0.02f, 0.98f};

// Tries up to 49 spots, row by row, and returns the first that passes. For an area from (100, 200)
// with size 50 by 20, the first is (125, 210) and the next (115, 210). An empty area yields
// nothing without calling the test.
template <class Test>
std::optional<Vector2> FindSpot(const Rect& area, Test test) {
  if (area.IsEmpty()) return std::nullopt;
  for (const float y : kSpots) {
    for (const float x : kSpots) {
      const Vector2 spot = area.Min() + area.Size() * Vector2{x, y};
      if (test(spot)) return spot;
    }
  }
  return std::nullopt;
}

// The y is negated because it grows upwards, so higher nodes sort first. Rounding puts nearly
// level nodes into one row: centres at 300.2 and 299.8 both give -300, and x then decides.
std::pair<float, float> ReadingOrder(const Node* node) {
  const Vector2 centre = Screen::BoundsOf(node).Center();
  return {-std::round(centre.y), centre.x};
}

Rect ClippedBounds(const CanvasElement::Placed& placed) {
  return placed.placement.toScreen.Bounds(placed.graphic->GetNode()->GetRect()).Intersection(placed.placement.clip);
}

bool IsOpaqueAtAll(const CanvasElement::Placed& placed) { return placed.placement.alpha * placed.graphic->color.a > 0; }

// A handler that is not running does not count, so the search in PressHandlerAround goes on to the
// parent.
bool TakesPresses(const Node* node) {
  return std::ranges::any_of(node->Components(), [](const auto& component) {
    return component->IsRunning() && dynamic_cast<PressHandler*>(component.get());
  });
}

// The search starts with the node itself and gives null when neither it nor any ancestor takes
// presses.
Node* PressHandlerAround(Node* node) {
  while (node && !TakesPresses(node)) node = node->Parent();
  return node;
}

// A text counts when no handler surrounds it, or when its nearest handler is this node or lies
// around it. A plain cell that holds a button thus leaves out the button's text, while a label
// asked about directly keeps its own.
std::vector<std::string> LabelsOf(const Node* node) {
  std::vector<std::string> labels;
  for (const Text* text : node->GetComponentsInChildren<Text>()) {
    if (!text->IsRunning() || text->GetText().empty()) continue;
    // The label of a button inside this one is not its own.
    const Node* owner = PressHandlerAround(text->GetNode());
    if (!owner || node->IsWithin(owner)) labels.push_back(text->PlainText());
  }
  return labels;
}

// Goes depth first, a parent before its children. Only the name is compared, so inactive nodes are
// gathered too; Reach drops them later.
void CollectNamed(Node* node, std::string_view name, std::vector<Node*>& found) {
  if (node->Name() == name) found.push_back(node);
  for (int i = 0; i < node->ChildCount(); ++i) CollectNamed(node->Child(i), name, found);
}

std::vector<Node*> NodesNamed(std::string_view name) {
  std::vector<Node*> found;
  for (Node* root : World::Get().Roots()) CollectNamed(root, name, found);
  return found;
}

}  // namespace

// Searches from the back, so the first match is the topmost graphic at that pixel. It may be one
// that takes no presses, and then it still hides what lies beneath.
const ScreenReader::Placed* ScreenReader::HitAt(Vector2 pixel) const {
  const auto hit = std::find_if(placed_.rbegin(), placed_.rend(), [pixel](const Placed& placed) {
    return placed.graphic->IsHit(placed.placement, pixel);
  });
  return hit == placed_.rend() ? nullptr : &*hit;
}

// `text` must be an element of `placed_` and not a copy, because the scan for covers starts at the
// address right after it and runs to the end of the list.
bool ScreenReader::IsReadable(const Placed& text) const {
  const Rect bounds = ClippedBounds(text);
  // Only negative sizes are refused here, so a text whose rectangle has no width or height still
  // counts as readable.
  if (!IsOpaqueAtAll(text) || bounds.width < 0 || bounds.height < 0) return false;
  return std::none_of(&text + 1, placed_.data() + placed_.size(), [&](const Placed& above) {
    // Layer and order together identify a view. An image of the text's own view does not count as
    // a cover, and one of another view counts only if it lies over the centre of the text.
    const bool sameView = above.placement.sortingLayer == text.placement.sortingLayer &&
                          above.placement.sortingOrder == text.placement.sortingOrder;
    return !sameView && IsOpaqueAtAll(above) && above.graphic->IsHit(above.placement, bounds.Center()) &&
           dynamic_cast<Image*>(above.graphic);
  });
}

std::vector<std::string> ScreenReader::Texts() const {
  std::vector<const Text*> shown;
  for (const Placed& placed : placed_) {
    const auto* text = dynamic_cast<Text*>(placed.graphic);
    if (text && !text->GetText().empty() && IsReadable(placed)) shown.push_back(text);
  }
  // The sort is stable, so texts with equal keys stay in the order in which they were placed.
  std::ranges::stable_sort(shown, {}, [](const Text* text) { return ReadingOrder(text->GetNode()); });
  std::vector<std::string> texts;
  for (const Text* text : shown) texts.push_back(text->PlainText());
  return texts;
}

// The clip comes from the first placed graphic inside the node. A container whose own rectangle
// has no area would come out empty, so that graphic's bounds stand in for it. A node without
// placed graphics gives an empty rectangle, in which FindSpot finds nothing.
Rect ScreenReader::VisibleBounds(const Node* node) const {
  const auto inside =
      std::ranges::find_if(placed_, [node](const Placed& placed) { return placed.graphic->GetNode()->IsWithin(node); });
  if (inside == placed_.end()) return {};
  const Rect bounds = Screen::BoundsOf(node).Intersection(inside->placement.clip);
  return bounds.IsEmpty() ? ClippedBounds(*inside) : bounds;
}

bool ScreenReader::Reaches(const Node* node, Vector2 pixel, Gesture gesture) const {
  const Placed* hit = HitAt(pixel);
  if (!hit || !hit->placement.interactable) return false;
  Node* hitNode = hit->graphic->GetNode();
  // A drag needs no press handler: it is enough that the graphic hit lies inside the node or
  // around it.
  if (gesture == Gesture::Drag) return hitNode->IsWithin(node) || node->IsWithin(hitNode);
  const Node* target = PressHandlerAround(hitNode);
  // A name may also be that of a label inside a button, or of a cell around one.
  const bool related =
      target == node || (target && !TakesPresses(node) && (node->IsWithin(target) || target->IsWithin(node)));
  // The game's own input has to pick the same target, so the answer does not rest on this reader's
  // list alone.
  return related && Input::PressTargetAt(pixel) == target;
}

std::optional<Reachable> ScreenReader::Reach(Node* node, Gesture gesture) const {
  if (!node->IsActiveInHierarchy()) return std::nullopt;
  const auto point = FindSpot(VisibleBounds(node), [&](Vector2 spot) { return Reaches(node, spot, gesture); });
  if (!point) return std::nullopt;
  std::string label;
  for (const std::string& part : LabelsOf(node)) label += (label.empty() ? "" : " ") + part;
  return Reachable{node, node->Name(), label, *point};
}

std::vector<Reachable> ScreenReader::ReachAll(const std::vector<Node*>& nodes, Gesture gesture) const {
  std::vector<Reachable> reached;
  for (Node* node : nodes) {
    if (std::optional<Reachable> found = Reach(node, gesture)) reached.push_back(std::move(*found));
  }
  std::ranges::stable_sort(reached, {}, [](const Reachable& widget) { return ReadingOrder(widget.node); });
  return reached;
}

std::vector<Reachable> ScreenReader::Buttons() const {
  std::vector<Node*> nodes;
  for (const Placed& placed : placed_) {
    Node* node = placed.graphic->raycastTarget ? PressHandlerAround(placed.graphic->GetNode()) : nullptr;
    // Several graphics of one button lead to the same handler, which is listed once.
    if (node && std::ranges::find(nodes, node) == nodes.end()) nodes.push_back(node);
  }
  return ReachAll(nodes, Gesture::Press);
}

// Labels are tried only when no node of that name is reachable, so a hidden node does not block a
// button with the same text. That second search looks among the press targets even for a drag.
std::vector<Reachable> ScreenReader::Find(std::string_view nameOrLabel, Gesture gesture) const {
  std::vector<Reachable> found = ReachAll(NodesNamed(nameOrLabel), gesture);
  if (!found.empty()) return found;
  found = Buttons();
  std::erase_if(found, [nameOrLabel](const Reachable& button) {
    // The joined label or any single part will do: a button with the texts "Buy" and "x3" is found
    // by "Buy", "x3" or "Buy x3".
    return button.label != nameOrLabel && std::ranges::count(LabelsOf(button.node), nameOrLabel) == 0;
  });
  return found;
}

// Each step drops candidates or gives the reason for the failure. Texts are added after the named
// nodes and in placing order, so the last survivor is the topmost matching text, if one is
// visible.
std::string ScreenReader::Explain(std::string_view nameOrLabel) const {
  std::vector<Node*> nodes = NodesNamed(nameOrLabel);
  for (const Placed& placed : placed_) {
    const auto* text = dynamic_cast<Text*>(placed.graphic);
    if (text && text->PlainText() == nameOrLabel) nodes.push_back(text->GetNode());
  }
  if (nodes.empty()) return "is not on the screen";
  std::erase_if(nodes, [this](const Node* node) { return VisibleBounds(node).IsEmpty(); });
  if (nodes.empty()) return "is hidden or scrolled out of sight";
  Node* handler = PressHandlerAround(nodes.back());
  const Placed* hit = HitAt(VisibleBounds(nodes.back()).Center());
  if (!handler || !hit) return "takes no taps";
  const Node* cover = hit->graphic->GetNode();
  // The handler's own graphic is on top, so nothing covers it and something else must have refused
  // the press.
  if (cover->IsWithin(handler)) return "is disabled";
  return "is covered by " + (cover->Parent() ? cover->Parent()->Name() + "/" : "") + cover->Name();
}

bool ScreenReader::IsCovered(const Node* root) const {
  // Any interactable graphic below the root will do, not just the target being tried, so parts of
  // one view that overlap do not cover each other.
  const auto answers = [&](Vector2 spot) {
    const Placed* hit = HitAt(spot);
    return hit && hit->placement.interactable && hit->graphic->GetNode()->IsWithin(root);
  };
  bool hasTargets = false;
  for (const Placed& placed : placed_) {
    if (!placed.graphic->raycastTarget || !placed.graphic->GetNode()->IsWithin(root)) continue;
    if (FindSpot(ClippedBounds(placed), answers)) return false;
    // Reached when no spot answered. That includes a target clipped away entirely, since its empty
    // area offers no spots.
    hasTargets = true;
  }
  return hasTargets;
}

}  // namespace yx
