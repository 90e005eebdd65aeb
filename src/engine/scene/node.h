#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace yx {

/// A named element of a scene: a rectangle placed in its parent's, with components and ordered children.
/// Its parent owns it. A plain pointer is good until the end of the frame; keep a `Ref<Node>` for longer.
class Node final : public Object {
 public:
  /// Without a parent, the node is made at the top of the active scene.
  static Node* Create(std::string name, Node* parent = nullptr, bool active = true);
  /// Destroys the node and all below it at the end of the frame.
  void Destroy();
  /// Runs the destroy hooks and empties the handles now. The memory still lasts until the end of the frame.
  void DestroyImmediate();
  /// Whether this node or one above it has been told to go.
  bool IsDoomed() const;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  std::string tag;
  int layer = 0;

  bool IsActive() const { return active_; }
  bool IsActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  /// Null at the top of a scene.
  Node* Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
  /// Becomes the last child of `parent`, or moves to the top of its scene.
  void SetParent(Node* parent, bool keepWorldPlacement = false);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node* Child(int index) const { return children_.at(index).get(); }
  /// A copy, which stays valid while children come and go.
  std::vector<Node*> Children() const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  /// By child names joined with "/".
  Node* Find(std::string_view path) const;
  /// The first node of that name below this one, depth first.
  Node* FindDescendant(std::string_view name) const;
  /// Whether this is `other` or lies below it.
  bool IsWithin(const Node* other) const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Component* Attach(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  template <class T>
  T* GetComponent() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  /// On this node or the nearest above it.
  template <class T>
  T* GetComponentInParent() const {
    T* found = GetComponent<T>();
    return found || !parent_ ? found : parent_->GetComponentInParent<T>();
  }
  /// On this node and below it, depth first.
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    for (Component* component : AllComponents(includeInactive)) {
      if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
    }
    return found;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    const std::vector<T*> found = GetComponentsInChildren<T>(includeInactive);
    return found.empty() ? nullptr : found.front();
  }

  // Anchors are fractions of the parent's rectangle, and the pivot a fraction of this one. `AnchoredPosition` is the
  // pivot's offset from the anchors, and `SizeDelta` the size less the anchors' span.
  Vector2 AnchorMin() const { return anchorMin_; }
  Vector2 AnchorMax() const { return anchorMax_; }
  void SetAnchors(Vector2 min, Vector2 max);
  Vector2 Pivot() const { return pivot_; }
  void SetPivot(Vector2 pivot) { pivot_ = pivot; }
  Vector2 AnchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vector2 position) { anchoredPosition_ = position; }
  Vector2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 sizeDelta);
  /// The lower-left and upper-right corners' offsets from their anchors.
  Vector2 OffsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
  Vector2 OffsetMax() const { return OffsetMin() + sizeDelta_; }
  void SetOffsets(Vector2 min, Vector2 max);
  Vector2 Size() const { return size_; }
  /// Keeps the anchors and the pivot's place.
  void SetSize(Vector2 size) { SetSizeDelta(size - AnchorSpan()); }
  /// Fills the parent.
  void Stretch();
  /// In the node's own space, whose origin is the pivot.
  Rect GetRect() const { return {-size_.x * pivot_.x, -size_.y * pivot_.y, size_.x, size_.y}; }

  /// The pivot's place in the parent's space.
  Vector2 LocalPosition() const { return AnchorPoint() + anchoredPosition_; }
  void SetLocalPosition(Vector2 position) { anchoredPosition_ = position - AnchorPoint(); }
  /// Degrees counter-clockwise.
  float LocalRotation() const { return rotation_; }
  void SetLocalRotation(float degrees) { rotation_ = degrees; }
  Vector2 LocalScale() const { return scale_; }
  void SetLocalScale(Vector2 scale) { scale_ = scale; }
  void SetLocalScale(float scale) { scale_ = {scale, scale}; }

  Transform2D LocalToParent() const { return Transform2D::From(LocalPosition(), rotation_, scale_); }
  Transform2D LocalToWorld() const;
  Vector2 WorldPosition() const { return LocalToWorld().origin; }
  void SetWorldPosition(Vector2 position);
  float WorldRotation() const;
  void SetWorldRotation(float degrees) { rotation_ += degrees - WorldRotation(); }
  Vector2 WorldScale() const;
  Vector2 TransformPoint(Vector2 local) const { return LocalToWorld().Apply(local); }
  Vector2 InverseTransformPoint(Vector2 world) const { return LocalToWorld().Inverse().Apply(world); }
  /// Bottom-left, top-left, top-right, bottom-right.
  std::array<Vector2, 4> WorldCorners() const;

 private:
  friend class World;
  Node() = default;

  Vector2 AnchorPoint() const;
  Vector2 AnchorSpan() const { return parent_ ? parent_->size_ * (anchorMax_ - anchorMin_) : Vector2{}; }
  std::vector<Component*> AllComponents(bool includeInactive) const;
  void CollectComponents(bool includeInactive, std::vector<Component*>& found) const;
  std::unique_ptr<Node> LeaveParent();
  void Resize();
  void RefreshActivity();
  void MarkActivity(std::vector<Component*>& affected);
  void NotifyChildrenChanged();
  void EndLives();

  std::string name_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool active_ = true, activeInHierarchy_ = true, doomed_ = false, destroying_ = false;
  Vector2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_, sizeDelta_, size_, scale_{1, 1};
  float rotation_ = 0;
};

}  // namespace yx
