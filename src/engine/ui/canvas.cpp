#include "engine/ui/canvas.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen.h"

namespace yx {

void CanvasElement::Collect(const Node& node, Placement placement, std::vector<Placed>& placed) {
  if (!node.IsActiveInHierarchy()) return;
  placement.toScreen = placement.toScreen * node.LocalToParent();
  for (const auto& component : node.Components()) {
    const CanvasElement* element = component->AsCanvasElement();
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
  if (!std::ranges::is_sorted(placed, {}, rank)) std::ranges::stable_sort(placed, {}, rank);
  return placed;
}

void CanvasElement::DrawAll(DrawList& list) {
  for (const auto& [graphic, placement] : PlaceAll()) {
    if (placement.alpha <= 0 || graphic->color.a <= 0) continue;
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

bool Canvas::Place(Placement& placement) const {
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
  const float pixelsPerUnit =
      match_ < 0 ? std::min(byWidth, byHeight) : std::pow(byWidth, 1 - match_) * std::pow(byHeight, match_);
  const Vector2 size = screen / pixelsPerUnit;
  GetNode()->SetLocalScale(2 * Screen::OrthographicSize() / size.y);
  GetNode()->SetSize(size);
}

bool CanvasGroup::Place(Placement& placement) const {
  if (!IsEnabled()) return true;
  placement.alpha *= alpha;
  placement.interactable &= interactable;
  placement.blocksTaps &= blocksRaycasts;
  return true;
}

bool RectClip::Place(Placement& placement) const {
  if (IsEnabled()) placement.clip = placement.clip.Intersection(placement.toScreen.Bounds(GetNode()->GetRect()));
  return !placement.clip.IsEmpty();
}

}  // namespace yx
