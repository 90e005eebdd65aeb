#pragma once

#include <array>
#include <limits>
#include <optional>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace yx {

/// A place along one axis. `Start` is the left or the top; `Spread` and `Evenly` share out a group's spare room,
/// between its children or around them as well.
enum class Align { Start, Center, End, Stretch, Spread, Evenly };

/// Room kept free along the four sides of a rectangle.
struct Padding {
  float top = 0, right = 0, bottom = 0, left = 0;

  Vector2 Total() const { return {left + right, top + bottom}; }
  Rect Inside(const Rect& r) const { return {r.x + left, r.y + bottom, r.width - Total().x, r.height - Total().y}; }
};

/// What a node holds, as layout sees it. Of several on one node, the last counts.
class LayoutContent {
 public:
  virtual float PreferredWidth() = 0;
  virtual float PreferredHeight(float width) = 0;
  /// False for what takes whatever room it is given.
  virtual bool HasPreferredSize() const { return true; }
  /// Whether it places the node's children, which it then does in `Arrange`.
  virtual bool PlacesChildren() const { return false; }
  virtual void Arrange() {}

 protected:
  ~LayoutContent() = default;
};

/// How a node is sized. A node without one keeps the size that it has. Call `Layout::MarkDirty` after a change.
class LayoutItem : public Component {
 public:
  static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

  /// Width and height; where there is none, the content decides. `Node::SetSize` changes those that are given.
  std::array<std::optional<float>, 2> size;
  Vector2 minSize, maxSize{kUnbounded, kUnbounded};
  /// Its share of the room that the other children of a row or column leave.
  float grow = 0;
  Padding margin;
  std::optional<Align> alignSelf;
  /// Keeps its own anchors, and takes no room, inside a row, column or grid.
  bool floating = false;
  /// The axes on which it follows its content while no group places it.
  std::array<bool, 2> fits{};

  float Clamp(int axis, float length) const { return std::max(minSize[axis], std::min(length, maxSize[axis])); }

 private:
  friend class Layout;
  void OnRectChanged() override;
  void OnChildrenChanged() override;

  bool queued_ = false;
  std::optional<float> width_, height_;
  float heightMeasuredAt_ = 0;
};

/// Sizes and places nodes at the end of each frame in which something that matters to them changed.
class Layout {
 public:
  /// The node's content or its `LayoutItem` changed.
  static void MarkDirty(Node* node);
  /// Brings sizes and places up to date, for code that reads them in the frame in which it changed them.
  static void RebuildNow(Node* node);

  /// The size that a node asks for, without its margin.
  static float PreferredWidth(Node* node);
  static float PreferredHeight(Node* node, float width);
  /// For those who place children: `corner` runs right and down from the parent's top left.
  static void Place(Node* node, Vector2 corner, Vector2 size);
  /// The node's item, added with the node's present size if it has none.
  static LayoutItem& ItemOf(Node* node);
  static LayoutContent* ContentOf(const Node* node);
  static bool HasPreferredSize(const Node* node);

 private:
  friend class LayoutItem;
  struct Queue;
  static void Enqueue(LayoutItem& item);
  static void Flush();
  static void Rebuild(LayoutItem& item);
  static void FitToContent(LayoutItem& item);
};

}  // namespace yx
