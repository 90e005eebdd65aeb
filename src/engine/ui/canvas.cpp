/*
 * Places, draws and hit-tests the UI by walking the scene tree. Collect passes a Placement down by
 * value, so an element's Place alters it for its own node and those below but not for siblings.
 * PlaceAll sorts the result from back to front; DrawAll goes through it forward and HitTest
 * backward, so both agree on what lies on top. Graphics under a flat layer are first drawn into
 * the layer's own list, which is then rendered and shown as one picture.
 */
#include "engine/ui/canvas.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/ui/flat_layer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen.h"

namespace yx {

void CanvasElement::Collect(const Node& node, Placement placement, std::vector<Placed>& placed) {
  if (!node.IsActiveInHierarchy()) return;
  placement.toScreen = placement.toScreen * node.LocalToParent();
  // A layer's Place starts toLayer at its own node, so only the nodes below it add their
  // transforms.
  if (placement.layer) placement.toLayer = placement.toLayer * node.LocalToParent();
  // Two passes, so that a group listed after a graphic on the same node still affects it.
  for (const auto& component : node.Components()) {
    CanvasElement* element = component->AsCanvasElement();
    if (element && !element->Place(placement)) return;
  }
  for (const auto& component : node.Components()) {
    CanvasElement* element = component->AsCanvasElement();
    Graphic* graphic = element ? element->AsGraphic() : nullptr;
    if (graphic && graphic->IsRunning() && placement.onCanvas) placed.push_back({graphic, placement});
  }
  for (int i = 0; i < node.ChildCount(); ++i) Collect(*node.Child(i), placement, placed);
}

std::vector<CanvasElement::Placed> CanvasElement::PlaceAll() {
  std::vector<Placed> placed;
  const Placement screen{.toScreen = Screen::WorldToScreen(), .clip = Rect::Between({}, Screen::Size())};
  for (const Node* root : World::Get().Roots()) Collect(*root, screen, placed);
  const auto rank = [](const Placed& p) { return std::pair(p.placement.sortingLayer, p.placement.sortingOrder); };
  // The sort is stable, so equal ranks keep the tree's order.
  if (!std::ranges::is_sorted(placed, {}, rank)) std::ranges::stable_sort(placed, {}, rank);
  return placed;
}

void CanvasElement::DrawAll(DrawList& list) {
  const std::vector<Placed> placed = PlaceAll();
  // This filters drawing alone: transparent graphics stay in the list and are still put to
  // HitTest.
  const auto seen = [](const Placed& p) { return p.placement.alpha > 0 && p.graphic->color.a > 0; };
  // What flat layers draw goes into their pictures first, and each picture is shown where its first graphic stands.
  std::vector<std::pair<FlatLayer*, DrawList*>> layers;
  for (const Placed& p : placed) {
    if (!p.placement.layer || !seen(p)) continue;
    auto layer = std::ranges::find(layers, p.placement.layer, &std::pair<FlatLayer*, DrawList*>::first);
    // Begin gives null while the layer's old tiles stand in; the entry is kept all the same, as it
    // marks the layer to be shown.
    if (layer == layers.end()) layer = layers.insert(layer, {p.placement.layer, p.placement.layer->Begin()});
    if (!layer->second) continue;
    Placement within = p.placement;
    within.toScreen = within.toLayer;
    within.clip = within.layerClip;
    Painter painter(*layer->second, within, p.graphic->color);
    Guarded(p.graphic->GetNode()->Name(), [&] { p.graphic->Draw(painter); });
  }
  for (const auto& entry : layers) entry.first->Render();
  std::vector<const FlatLayer*> shown;
  for (const auto& [graphic, placement] : placed) {
    if (placement.layer) {
      const bool begun =
          std::ranges::find(layers, placement.layer, &std::pair<FlatLayer*, DrawList*>::first) != layers.end();
      // With graphics A, B and C in order and only A and C in the layer, the picture with both is
      // shown at A, so B covers C.
      if (begun && std::ranges::find(shown, placement.layer) == shown.end()) {
        placement.layer->Show(list);
        shown.push_back(placement.layer);
      }
      continue;
    }
    if (!seen({graphic, placement})) continue;
    Painter painter(list, placement, graphic->color);
    Guarded(graphic->GetNode()->Name(), [&] { graphic->Draw(painter); });
  }
}

CanvasElement::Placed CanvasElement::HitTest(Vector2 pixel) {
  const std::vector<Placed> placed = PlaceAll();
  const auto hit = std::find_if(placed.rbegin(), placed.rend(),
                                [pixel](const Placed& p) { return p.graphic->IsHit(p.placement, pixel); });
  return hit == placed.rend() ? Placed{} : *hit;
}

float Canvas::ScaleFactor() const { return (Screen::WorldToScreen() * GetNode()->LocalToWorld()).yAxis.Length(); }

bool Canvas::Place(Placement& placement) {
  if (overrideSorting || !placement.onCanvas) {
    placement.sortingLayer = sortingLayer;
    placement.sortingOrder = sortingOrder;
  }
  placement.onCanvas = true;
  return IsEnabled();
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
  reference_ = resolution;
  Fit();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
  match_ = match;
  Fit();
}

void CanvasScaler::Awake() {
  Screen::OnResized().AddListener({this, &CanvasScaler::Fit});
  Fit();
}

void CanvasScaler::Fit() {
  const Vector2 screen = Screen::Size();
  const float byWidth = screen.x / reference_.x, byHeight = screen.y / reference_.y;
  // Expanding, a screen of 1080 by 1920 against 1080 by 2160 gives min(1, 0.889), so the canvas
  // measures 1215 by 2160. A match of 0.5 takes the geometric mean of the two ratios.
  const float pixelsPerUnit =
      match_ < 0 ? std::min(byWidth, byHeight) : std::pow(byWidth, 1 - match_) * std::pow(byHeight, match_);
  const Vector2 size = screen / pixelsPerUnit;
  // Twice the orthographic size is the view's height in world units, which size.y canvas units
  // have to fill.
  GetNode()->SetLocalScale(2 * Screen::OrthographicSize() / size.y);
  GetNode()->SetSize(size);
}

bool CanvasGroup::Place(Placement& placement) {
  // Unlike a disabled canvas, a disabled group hides nothing.
  if (!IsEnabled()) return true;
  placement.alpha *= alpha;
  // An inner group cannot give back what an outer one took away.
  placement.interactable &= interactable;
  placement.blocksTaps &= blocksRaycasts;
  return true;
}

bool RectClip::Place(Placement& placement) {
  if (IsEnabled()) {
    const Rect rect = GetNode()->GetRect();
    placement.clip = placement.clip.Intersection(placement.toScreen.Bounds(rect));
    if (placement.layer) placement.layerClip = placement.layerClip.Intersection(placement.toLayer.Bounds(rect));
  }
  // Within a layer, what lies outside the screen is drawn all the same, into the layer's picture.
  return !(placement.layer ? placement.layerClip : placement.clip).IsEmpty();
}

}  // namespace yx
