/*
 * Sets the sorting order of canvases in two independent ways. RenderSort renumbers the canvases
 * below its node at intervals by their height, while UIOrder gives its own node's canvas a fixed
 * layer and order, first applied at Start.
 */
#include "framework/ui/components/render_order.h"

#include "engine/ui/canvas.h"
#include "framework/core/extensions/node_extensions.h"
#include "framework/ui/view/ui_layer.h"

namespace yx {
namespace {

constexpr int kFirstSortedOrder = 20;

}  // namespace

void RenderSort::Update() {
  // With sortEveryFrame at 5, five updates return here and the sixth sorts.
  if (currFrame_++ < sortEveryFrame) return;
  currFrame_ = 0;
  Sort();
}

void RenderSort::Sort() {
  std::vector<Canvas*> groups = GetNode()->GetComponentsInChildren<Canvas>(true);
  // Being stable, the sort keeps canvases of equal height in the order they were found, so they do
  // not swap places between sorts.
  std::ranges::stable_sort(groups, std::greater(),
                           [](const Canvas* group) { return group->GetNode()->WorldPosition().y; });
  for (int order = kFirstSortedOrder; Canvas * group : groups) group->sortingOrder = order++;
}

void UIOrder::Bind(TemplateBinder& binder) {
  binder.Read("sortingLayerName", _sortingLayerName);
  binder.Read("sortingOrder", _sortingOrder);
}

void UIOrder::SetSortingLayerName(std::string name) {
  // The exchange returns the old name, so the canvas is touched only on a change.
  if (std::exchange(_sortingLayerName, name) != name) Refresh();
}

void UIOrder::SetSortingOrder(int order) {
  if (std::exchange(_sortingOrder, order) != order) Refresh();
}

void UIOrder::Refresh() {
  auto* canvas = SceneObjectExtension::GetOrAddComponent<Canvas>(GetNode());
  canvas->overrideSorting = true;
  canvas->sortingLayer = static_cast<int>(TryParseEnum<UILayer>(_sortingLayerName).value_or(UILayer::UIDefault));
  canvas->sortingOrder = _sortingOrder;
}

}  // namespace yx
