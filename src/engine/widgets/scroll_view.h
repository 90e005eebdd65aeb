#pragma once

#include <array>

#include "engine/core/delegate.h"
#include "engine/layout/layout.h"
#include "engine/ui/input.h"

namespace yx {

class Image;

/// A window on a larger content, moved by drags, their inertia and the wheel.
class ScrollView : public Component, public LayoutContent, public DragHandler, public ScrollHandler {
 public:
  bool horizontal = false, vertical = true;
  /// Hears the new offset.
  Event<Vector2> onValueChanged;

  /// The parent of all that scrolls.
  Node* Content();
  /// How far the window is from the content's top left, rightwards and downwards.
  Vector2 Offset() const { return offset_; }
  Vector2 MaxOffset() const;
  // These bring the layout up to date first, and stop any movement.
  void SetOffset(Vector2 offset);
  void ScrollToTop() { SetOffset({}); }
  void StopMovement() { velocity_ = {}; }

  void Bind(TemplateBinder& binder) override;
  void OnBeginDrag(const PointerData& pointer) override;
  void OnDrag(const PointerData& pointer) override;
  void OnEndDrag(const PointerData& pointer) override;
  void OnScroll(const PointerData& pointer) override;
  float PreferredWidth() override;
  float PreferredHeight(float width) override;
  /// Only with a `maxHeight`, up to which it is as high as its content.
  bool HasPreferredSize() const override;
  bool PlacesChildren() const override { return true; }
  void Arrange() override;

 protected:
  /// What a list shares with a plain view.
  void BindWindow(TemplateBinder& binder);
  void Awake() override;
  void OnDisable() override;
  /// The window moved, or the sizes changed.
  virtual void OnScrolled() {}
  virtual float ContentWidth();
  virtual float ContentHeight(float width);
  /// The nodes marked `when="empty"` show while this holds.
  virtual bool IsEmpty();

 private:
  void Update() override;
  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
  ScrollView* OuterView() const;
  void MoveTo(Vector2 offset);
  void ShowIndicators();

  Ref<Node> content_;
  std::vector<Ref<Node>> emptyState_;
  std::array<Ref<Image>, 2> indicators_;
  /// The view around this one that has taken over the present drag.
  Ref<ScrollView> delegate_;
  Vector2 offset_, velocity_, draggedThisFrame_;
  bool dragging_ = false;
};

}  // namespace yx
