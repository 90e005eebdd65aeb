/*
 * Keeps a tree in which a parent owns its children and its components, and carries changes of
 * activity and size down through it. Both are stored in each node and passed on when they change,
 * while world placement is worked out by climbing the parents at each call. Moving a node takes
 * its owning pointer out of one list of children and puts it into another. Destruction runs the
 * hooks while the branch is still whole, and only then ends its lives and detaches it.
 */
#include "engine/scene/node.h"

#include <stdexcept>

#include "engine/scene/world.h"

namespace yx {

Node* Node::Create(std::string name, Node* parent, bool active) {
  if (!parent) parent = World::Get().ActiveScene();
  Node* node = parent->children_.emplace_back(new Node).get();
  node->name_ = std::move(name);
  node->parent_ = parent;
  node->active_ = active;
  // Set directly, since a new node has no components to wake.
  node->activeInHierarchy_ = active && parent->activeInHierarchy_;
  parent->NotifyChildrenChanged();
  return node;
}

void Node::Destroy() {
  if (!std::exchange(doomed_, true)) World::Get().DestroyLater(this);
}

void Node::DestroyImmediate() {
  // A destroy hook may come back here for the same node, and `destroying_` turns that call away.
  if (!IsAlive() || std::exchange(destroying_, true)) return;
  doomed_ = true;
  // Hidden branches are included, as their components may have woken earlier.
  for (Component* component : AllComponents(true)) component->RunDestroyHooks();
  EndLives();
  // Read now, because `LeaveParent` clears `parent_`.
  Node* parent = parent_;
  World::Get().Bury(LeaveParent());
  parent->NotifyChildrenChanged();
}

// Clears the running flags without calling hooks, which `RunDestroyHooks` has already done.
void Node::EndLives() {
  EndLife();
  activeInHierarchy_ = false;
  for (const auto& component : components_) {
    component->running_ = false;
    component->EndLife();
  }
  for (const auto& child : children_) child->EndLives();
}

bool Node::IsDoomed() const { return doomed_ || (parent_ && parent_->IsDoomed()); }

void Node::SetActive(bool active) {
  if (active == active_) return;
  active_ = active;
  RefreshActivity();
  if (parent_) parent_->NotifyChildrenChanged();
}

void Node::RefreshActivity() {
  // Every flag is settled before any hook runs, so a hook sees the whole change.
  std::vector<Component*> affected;
  MarkActivity(affected);
  for (Component* component : affected) component->Refresh();
}

// Goes from parent to child, so the parent's flag is already the new one. It stops where nothing
// changes: hiding a node under a hidden parent affects no component.
void Node::MarkActivity(std::vector<Component*>& affected) {
  const bool active = active_ && IsAlive() && (!parent_ || parent_->activeInHierarchy_);
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  for (const auto& component : components_) affected.push_back(component.get());
  for (const auto& child : children_) child->MarkActivity(affected);
}

void Node::SetParent(Node* parent, bool keepWorldPlacement) {
  if (!IsAlive()) return;
  if (!parent) {
    // Null stands for the topmost ancestor, not for having no parent.
    for (parent = parent_; parent->parent_;) parent = parent->parent_;
  }
  if (parent->IsWithin(this)) throw std::logic_error("\"" + name_ + "\" cannot be placed inside itself");
  if (parent == parent_) return;

  // Taken before the move, since the world values depend on the old ancestors.
  const Vector2 position = WorldPosition(), scale = WorldScale(), size = size_;
  const float rotation = WorldRotation();
  Node* previous = parent_;
  parent->children_.push_back(LeaveParent());
  parent_ = parent;
  Resize();
  if (keepWorldPlacement) {
    const Vector2 outer = parent->WorldScale();
    // A new parent flattened to zero on either axis cannot be divided by, so the local scale
    // stays. Otherwise a world scale of 2 under an outer 4 becomes 0.5.
    if (outer.x != 0 && outer.y != 0) scale_ = {scale.x / outer.x, scale.y / outer.y};
    SetSize(size);
    SetWorldRotation(rotation);
    SetWorldPosition(position);
  }
  // Enable and disable hooks wait until the placement is settled.
  RefreshActivity();
  previous->NotifyChildrenChanged();
  parent->NotifyChildrenChanged();
}

// Needs a parent. The result is the node's only owner: dropping it deletes the node.
std::unique_ptr<Node> Node::LeaveParent() {
  const auto place = parent_->children_.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  parent_->children_.erase(place);
  parent_ = nullptr;
  return self;
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.push_back(child.get());
  return children;
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  Node* parent = parent_;
  // The limit counts the node itself, so it is the end of the list once the node is out. In A, B,
  // C, moving A to 2 leaves B, C and inserts after both.
  index = std::clamp(index, 0, parent->ChildCount() - 1);
  std::unique_ptr<Node> self = LeaveParent();
  parent->children_.insert(parent->children_.begin() + index, std::move(self));
  parent_ = parent;
  parent->NotifyChildrenChanged();
}

void Node::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(parent_->ChildCount() - 1);
}

Node* Node::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : children_) {
    if (child->name_ != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child.get();
    // Siblings may share a name: for "a/b", an "a" without a "b" is passed over for the next "a".
    if (Node* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

// Searches depth first, so a match deep under the first child comes before a direct child further
// on.
Node* Node::FindDescendant(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
    if (Node* found = child->FindDescendant(name)) return found;
  }
  return nullptr;
}

bool Node::IsWithin(const Node* other) const { return this == other || (parent_ && parent_->IsWithin(other)); }

Component* Node::Attach(std::unique_ptr<Component> component) {
  Component* attached = components_.emplace_back(std::move(component)).get();
  // Must precede `Refresh`, which reads the node and may call `Awake` and `OnEnable` before this
  // returns.
  attached->node_ = this;
  attached->Refresh();
  return attached;
}

std::vector<Component*> Node::AllComponents(bool includeInactive) const {
  std::vector<Component*> found;
  CollectComponents(includeInactive, found);
  return found;
}

void Node::CollectComponents(bool includeInactive, std::vector<Component*>& found) const {
  for (const auto& component : components_) found.push_back(component.get());
  for (const auto& child : children_) {
    // Tests the children's own flags only; the node asked is searched even when hidden.
    if (includeInactive || child->active_) child->CollectComponents(includeInactive, found);
  }
}

void Node::NotifyChildrenChanged() {
  // By index: a hook may add components.
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->OnChildrenChanged();
}

void Node::SetAnchors(Vector2 min, Vector2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  Resize();
}

void Node::SetSizeDelta(Vector2 sizeDelta) {
  sizeDelta_ = sizeDelta;
  Resize();
}

void Node::SetOffsets(Vector2 min, Vector2 max) {
  // The pivot's place between the two edges: from 10 to 110 with a pivot of 0.5 gives 60, and a
  // size delta of 100.
  anchoredPosition_ = min + (max - min) * pivot_;
  SetSizeDelta(max - min);
}

void Node::Stretch() {
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  SetOffsets({}, {});
}

void Node::Resize() {
  const Vector2 size = AnchorSpan() + sizeDelta_;
  // An unchanged size ends the descent here, as the children's sizes depend on it.
  if (size == size_) return;
  size_ = size;
  // Children settle first, so a component's hook sees them at their new sizes.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->Resize();
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->OnRectChanged();
}

Vector2 Node::AnchorPoint() const {
  if (!parent_) return {};
  // Measured from the parent's pivot. In a parent 200 wide with its pivot at 0.5, anchors both at
  // 0 give -100, the edge at its minimum.
  return parent_->size_ * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_ - parent_->pivot_);
}

Transform2D Node::LocalToWorld() const { return parent_ ? parent_->LocalToWorld() * LocalToParent() : LocalToParent(); }

void Node::SetWorldPosition(Vector2 position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

float Node::WorldRotation() const { return parent_ ? parent_->WorldRotation() + rotation_ : rotation_; }

Vector2 Node::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

std::array<Vector2, 4> Node::WorldCorners() const {
  const Transform2D toWorld = LocalToWorld();
  const Vector2 min = GetRect().Min(), max = GetRect().Max();
  // Goes round the rectangle, so that neighbouring entries share an edge, also when rotated.
  return {toWorld.Apply(min), toWorld.Apply({min.x, max.y}), toWorld.Apply(max), toWorld.Apply({max.x, min.y})};
}

}  // namespace yx
