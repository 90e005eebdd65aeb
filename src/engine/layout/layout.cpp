/*
 * Collects the nodes whose size or content changed and settles them when the engine raises
 * onLayout, or at once through RebuildNow. MarkDirty drops cached measures up the tree for as long
 * as one size depends on another. Flush then works from the outermost node inwards, because a
 * parent decides the room of its children. Rebuild fits a node to its content and lets the content
 * arrange the children, and Place rebuilds those that are waiting as well.
 */
#include "engine/layout/layout.h"

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/node.h"

namespace yx {
namespace {

/// Each pass settles one more level of stretched nodes; only a layout that feeds on itself needs this many.
constexpr int kMostPasses = 64;

int DepthOf(const Node* node) {
  int depth = 0;
  while ((node = node->Parent())) ++depth;
  return depth;
}

bool PlacesChildren(const Node* node) {
  const LayoutContent* content = node ? Layout::ContentOf(node) : nullptr;
  return content && content->PlacesChildren();
}

bool IsPinned(const Node& node, int axis) { return node.AnchorMin()[axis] == node.AnchorMax()[axis]; }

/// Raises a flag for as long as it lives.
class Raised {
 public:
  // Puts back the earlier value rather than false, so that an inner one does not lower the flag
  // for an outer one.
  explicit Raised(bool& flag) : flag_(flag), before_(std::exchange(flag, true)) {}
  ~Raised() { flag_ = before_; }

 private:
  bool& flag_;
  bool before_;
};

}  // namespace

struct Layout::Queue {
  Queue() { Engine::Current().onLayout.AddListener(&Layout::Flush); }

  std::vector<Ref<LayoutItem>> items;
  bool flushing = false;
  /// The sizes that are changing are layout's own doing.
  bool placing = false;
};

void LayoutItem::OnRectChanged() {
  Layout::Enqueue(*this);
  if (Global<Layout::Queue>().placing) return;
  Node* node = GetNode();
  // A size set from outside becomes the given size: a node with a width of 100 that is set to 120
  // keeps 120 at the next layout. Axes that stretch with the parent, or whose size comes from
  // content, are left alone.
  for (int axis : {0, 1}) {
    if (!size[axis] || !IsPinned(*node, axis) || *size[axis] == node->Size()[axis]) continue;
    size[axis] = node->Size()[axis];
    Layout::MarkDirty(node);
  }
}

void LayoutItem::OnChildrenChanged() {
  if (IsAlive() && PlacesChildren(GetNode())) Layout::MarkDirty(GetNode());
}

void Layout::Enqueue(LayoutItem& item) {
  if (!std::exchange(item.queued_, true)) Global<Queue>().items.push_back(&item);
}

void Layout::MarkDirty(Node* node) {
  for (; node; node = node->Parent()) {
    auto* item = node->GetComponent<LayoutItem>();
    if (!item) return;
    item->width_ = item->height_ = std::nullopt;
    Enqueue(*item);
    // Beyond this point no size depends on the node: its parent leaves it out of its measuring or
    // does not place it.
    if (item->floating || !node->IsActive() || !PlacesChildren(node->Parent())) return;
  }
}

void Layout::RebuildNow(Node* node) {
  MarkDirty(node);
  Flush();
}

void Layout::Flush() {
  Queue& queue = Global<Queue>();
  // A call from within a flush returns at once; what it marked is picked up by the loop that is
  // already running.
  if (queue.flushing) return;
  const Raised flushing(queue.flushing);
  for (int pass = 0; !queue.items.empty(); ++pass) {
    if (pass == kMostPasses) return Log::Fault("the layout does not settle");
    std::vector<std::pair<int, Ref<LayoutItem>>> outermostFirst;
    for (const Ref<LayoutItem>& item : std::exchange(queue.items, {})) {
      if (item && item->queued_) outermostFirst.emplace_back(DepthOf(item->GetNode()), item);
    }
    std::ranges::stable_sort(outermostFirst, {}, [](const auto& entry) { return entry.first; });
    for (const auto& [depth, item] : outermostFirst) {
      // Asked again, because a parent handled earlier in this pass may have rebuilt the item
      // through Place.
      if (item && item->queued_) Guarded("layout", [&] { Rebuild(*item); });
    }
  }
}

void Layout::Rebuild(LayoutItem& item) {
  Node* node = item.GetNode();
  if ((item.fits[0] || item.fits[1]) && (item.floating || !PlacesChildren(node->Parent()))) FitToContent(item);
  // Cleared after fitting, so that the node's own resizing does not queue it again, and before
  // arranging, so that a change made there does.
  item.queued_ = false;
  if (LayoutContent* content = ContentOf(node)) content->Arrange();
}

// With the anchor at 0 and the pivot at 0.5, growing by 20 moves the position by 10, and the left
// side stays put. The height is measured at the new width.
void Layout::FitToContent(LayoutItem& item) {
  Node* node = item.GetNode();
  Vector2 size = node->Size();
  if (item.fits[0] && IsPinned(*node, 0)) size.x = PreferredWidth(node);
  if (item.fits[1] && IsPinned(*node, 1)) size.y = PreferredHeight(node, size.x);
  // The side by which the node is anchored stays where it is.
  node->SetAnchoredPosition(node->AnchoredPosition() + (size - node->Size()) * (node->Pivot() - node->AnchorMin()));
  const Raised placing(Global<Queue>().placing);
  node->SetSize(size);
}

float Layout::PreferredWidth(Node* node) {
  LayoutItem& item = ItemOf(node);
  if (item.size[0]) return *item.size[0];
  if (!item.width_) item.width_ = item.Clamp(0, HasPreferredSize(node) ? ContentOf(node)->PreferredWidth() : 0);
  return *item.width_;
}

float Layout::PreferredHeight(Node* node, float width) {
  LayoutItem& item = ItemOf(node);
  if (item.size[1]) return *item.size[1];
  // A height holds for one width only: a text measured at 200 has to be measured again at 150.
  if (!item.height_ || item.heightMeasuredAt_ != width) {
    item.height_ = item.Clamp(1, HasPreferredSize(node) ? ContentOf(node)->PreferredHeight(width) : 0);
    item.heightMeasuredAt_ = width;
  }
  return *item.height_;
}

void Layout::Place(Node* node, Vector2 corner, Vector2 size) {
  Queue& queue = Global<Queue>();
  LayoutItem& item = ItemOf(node);
  {
    const Raised placing(queue.placing);
    node->SetAnchors({0, 1}, {0, 1});
    node->SetSizeDelta(size);
    // Turns a corner that runs down into a position that runs up: corner (10, 20), size (100, 40)
    // and a pivot of one half give (60, -40).
    node->SetAnchoredPosition(Vector2{corner.x, -corner.y - size.y} + size * node->Pivot());
  }
  if (queue.flushing && item.queued_) Rebuild(item);
}

LayoutItem& Layout::ItemOf(Node* node) {
  if (auto* item = node->GetComponent<LayoutItem>()) return *item;
  auto* item = node->AddComponent<LayoutItem>();
  // With no content to ask, the present size is noted as given; otherwise the node would be
  // measured as 0.
  if (!HasPreferredSize(node)) item->size = {node->Size().x, node->Size().y};
  return *item;
}

LayoutContent* Layout::ContentOf(const Node* node) {
  for (const auto& component : std::views::reverse(node->Components())) {
    if (auto* content = dynamic_cast<LayoutContent*>(component.get())) return content;
  }
  return nullptr;
}

bool Layout::HasPreferredSize(const Node* node) {
  const LayoutContent* content = ContentOf(node);
  return content && content->HasPreferredSize();
}

}  // namespace yx
