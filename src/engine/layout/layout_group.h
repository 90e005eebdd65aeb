#pragma once

#include <string_view>
#include <vector>

#include "engine/layout/layout.h"

namespace yx {

/// Places the active children of its node. Call `Layout::MarkDirty` after changing a setting.
class LayoutGroup : public Component, public LayoutContent {
 public:
  Padding padding;
  Vector2 spacing;
  /// Horizontal, then vertical.
  std::array<Align, 2> align{Align::Start, Align::Start};

  /// Adds to `node` the group that the element's `layout` attribute names, or else `kind`. Null for "none".
  static LayoutGroup* AddFromTemplate(const TemplateBinder& binder, Node* node, std::string_view kind);

  void Bind(TemplateBinder& binder) override;
  bool PlacesChildren() const override { return true; }

 protected:
  void OnEnable() override;
  /// The children that take room, in order.
  std::vector<LayoutItem*> Items() const;
};

/// Children in one line. A row that is too narrow squeezes its widest children that have no width of their own.
class LineLayout : public LayoutGroup {
 public:
  float PreferredWidth() override;
  float PreferredHeight(float width) override;
  void Arrange() override;

 protected:
  LineLayout(int axis, Align across) : axis_(axis) { align[1 - axis] = across; }

 private:
  using ItemList = std::vector<LayoutItem*>;

  Align AlignAcross(const LayoutItem& item) const;
  /// The length across the line of an item that asks for `preferred`.
  float LengthAcross(const LayoutItem& item, float preferred, float length) const;
  /// The padding, gaps and margins along the line.
  float Overhead(const ItemList& items) const;
  /// Gives the growing items what the others leave of `room`.
  void Grow(const ItemList& items, std::vector<float>& lengths, float room) const;
  std::vector<float> Widths(const ItemList& items, float width) const;
  std::vector<float> Heights(const ItemList& items, const std::vector<float>& widths, float height) const;

  int axis_;
};

/// Children from left to right.
class RowLayout : public LineLayout {
 public:
  RowLayout() : LineLayout(0, Align::Center) {}
};

/// Children from top to bottom, as wide as the column unless told otherwise.
class ColumnLayout : public LineLayout {
 public:
  ColumnLayout() : LineLayout(1, Align::Stretch) {}
};

/// Children in columns of equal width. Each line is as high as its highest child.
class GridLayout : public LayoutGroup {
 public:
  int columns = 2;

  void Bind(TemplateBinder& binder) override;
  float PreferredWidth() override;
  float PreferredHeight(float width) override { return LayOut(width, false); }
  void Arrange() override;

 private:
  float LayOut(float width, bool place);
};

}  // namespace yx
