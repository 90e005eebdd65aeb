/*
 * Measures and places the children of rows, columns and grids. A line settles widths first and
 * heights after them, since the height of a text depends on the width it gets. The same steps
 * serve to tell a parent the preferred height and to arrange the children in the actual size,
 * which ends in Layout::Place. A line runs across when axis_ is 0 and down when it is 1, and 1 -
 * axis_ is the other direction.
 */
#include "engine/layout/layout_group.h"

#include <numeric>

#include "engine/scene/node.h"
#include "engine/templates/template_binder.h"

namespace yx {
namespace {

/// A line that overflows by less than this is left alone: rounding must not wrap a text that was measured to fit.
constexpr float kTolerance = 0.05f;

float Sum(const std::vector<float>& values) { return std::accumulate(values.begin(), values.end(), 0.f); }

float Leading(const Padding& padding, int axis) { return axis == 0 ? padding.left : padding.top; }

// Whatever is neither Start nor End is centred, also a stretched child that its largest size keeps
// from filling the room.
float OffsetIn(float spare, Align align) { return align == Align::Start ? 0 : align == Align::End ? spare : spare / 2; }

/// Takes `excess` from the widest items first, so that a long text wraps before a short label does.
void Squeeze(const std::vector<LayoutItem*>& items, std::vector<float>& widths, float excess) {
  // Finds the cap that brings the sum down to the room. Widths 50, 100 and 200 with an excess of
  // 120 leave 230: a third of that is more than 50, so 50 stays, and the other 180 is halved into
  // a cap of 90. Given widths, and those already at their minimum, have nothing to yield.
  std::vector<float> flexible;
  for (size_t i = 0; i < items.size(); ++i) {
    if (!items[i]->size[0] && widths[i] > items[i]->minSize.x) flexible.push_back(widths[i]);
  }
  std::ranges::sort(flexible);
  float room = Sum(flexible) - excess, cap = 0;
  for (size_t i = 0; i < flexible.size(); room -= flexible[i++]) {
    cap = room / (flexible.size() - i);
    if (flexible[i] > cap) break;
  }
  for (size_t i = 0; i < items.size(); ++i) {
    // Clamp may lift a width back to its minimum, so the line can still overflow.
    if (!items[i]->size[0]) widths[i] = items[i]->Clamp(0, std::min(widths[i], cap));
  }
}

}  // namespace

LayoutGroup* LayoutGroup::AddFromTemplate(const TemplateBinder& binder, Node* node, std::string_view kind) {
  // The template's own attribute goes before the kind that the caller proposes.
  kind = binder.Attribute("layout").value_or(kind);
  if (kind == "row") return node->AddComponent<RowLayout>();
  if (kind == "column") return node->AddComponent<ColumnLayout>();
  if (kind == "grid") return node->AddComponent<GridLayout>();
  if (kind != "none") binder.Fail("layout must be row, column, grid or none");
  return nullptr;
}

void LayoutGroup::Bind(TemplateBinder& binder) {
  BIND_FIELDS(binder, padding, spacing);
  // Index 0 is horizontal and 1 vertical, whichever way the group runs.
  binder.Read("align", align[0]);
  binder.Read("valign", align[1]);
}

void LayoutGroup::OnEnable() {
  // Has to come first, because MarkDirty stops at a node that has no item.
  Layout::ItemOf(GetNode());
  Layout::MarkDirty(GetNode());
}

std::vector<LayoutItem*> LayoutGroup::Items() const {
  std::vector<LayoutItem*> items;
  for (Node* child : GetNode()->Children()) {
    if (!child->IsActive()) continue;
    // ItemOf adds an item to a child that lacks one, so even measuring can add components.
    if (LayoutItem& item = Layout::ItemOf(child); !item.floating) items.push_back(&item);
  }
  return items;
}

// The child's own wish comes first, then the group's alignment. A child with neither a preferred
// nor a given size in this direction has nothing to align, and fills the room.
Align LineLayout::AlignAcross(const LayoutItem& item) const {
  return item.alignSelf.value_or(Layout::HasPreferredSize(item.GetNode()) || item.size[1 - axis_] ? align[1 - axis_]
                                                                                                  : Align::Stretch);
}

float LineLayout::LengthAcross(const LayoutItem& item, float preferred, float length) const {
  const int across = 1 - axis_;
  if (item.size[across]) return preferred;
  const float room = length - padding.Total()[across] - item.margin.Total()[across];
  // The tolerance lets a text measured at 100 keep its width in a room of 99.98, where it would
  // otherwise wrap.
  return item.Clamp(across, AlignAcross(item) == Align::Stretch ? room : std::min(preferred, room + kTolerance));
}

float LineLayout::Overhead(const ItemList& items) const {
  // The empty case is kept apart because size() - 1 is unsigned and would wrap to a huge number.
  float overhead = padding.Total()[axis_] + (items.empty() ? 0 : spacing[axis_] * (items.size() - 1));
  for (const LayoutItem* item : items) overhead += item->margin.Total()[axis_];
  return overhead;
}

// Children that grow share what the others leave, whatever width or height they prefer: in a room
// of 300 with 100 taken, shares of 1 and 3 get 50 and 150. What a limit cuts off is not handed on
// to the others.
void LineLayout::Grow(const ItemList& items, std::vector<float>& lengths, float room) const {
  float shares = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    shares += items[i]->grow;
    if (items[i]->grow <= 0) room -= lengths[i];
  }
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i]->grow > 0) lengths[i] = items[i]->Clamp(axis_, room * items[i]->grow / shares);
  }
}

std::vector<float> LineLayout::Widths(const ItemList& items, float width) const {
  std::vector<float> widths;
  for (const LayoutItem* item : items) {
    const float preferred = Layout::PreferredWidth(item->GetNode());
    widths.push_back(axis_ == 0 ? preferred : LengthAcross(*item, preferred, width));
  }
  if (axis_ == 1) return widths;
  const float room = width - Overhead(items);
  Grow(items, widths, room);
  // After growing, since minimum sizes may have pushed the sum over the room.
  if (const float excess = Sum(widths) - room; excess > kTolerance) Squeeze(items, widths, excess);
  return widths;
}

std::vector<float> LineLayout::Heights(const ItemList& items, const std::vector<float>& widths, float height) const {
  std::vector<float> heights;
  for (size_t i = 0; i < items.size(); ++i) {
    const float preferred = Layout::PreferredHeight(items[i]->GetNode(), widths[i]);
    heights.push_back(axis_ == 1 ? preferred : LengthAcross(*items[i], preferred, height));
  }
  if (axis_ == 1) Grow(items, heights, height - Overhead(items));
  return heights;
}

float LineLayout::PreferredWidth() {
  const ItemList items = Items();
  float widest = 0, fixed = 0, shares = 0, widthOfShare = 0;
  for (const LayoutItem* item : items) {
    const float width = Layout::PreferredWidth(item->GetNode());
    widest = std::max(widest, width + item->margin.Total().x);
    shares += item->grow;
    if (item->grow > 0) {
      // The neediest child sets the width of one share: 60 with grow 1 and 90 with grow 2 give 60
      // and 45, so a share is 60. The three shares ask for 180, which Grow splits into 60 and 120,
      // enough for both.
      widthOfShare = std::max(widthOfShare, width / item->grow);
    } else {
      fixed += width;
    }
  }
  return axis_ == 0 ? Overhead(items) + fixed + shares * widthOfShare : widest + padding.Total().x;
}

float LineLayout::PreferredHeight(float width) {
  const ItemList items = Items();
  // The heights are asked for at the widths that the children would really get, so wrapped and
  // squeezed texts are counted as they will stand.
  const std::vector<float> widths = Widths(items, width);
  float highest = 0, total = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    const float height = Layout::PreferredHeight(items[i]->GetNode(), widths[i]);
    highest = std::max(highest, height + items[i]->margin.Total().y);
    total += height;
  }
  return axis_ == 0 ? highest + padding.Total().y : Overhead(items) + total;
}

void LineLayout::Arrange() {
  const ItemList items = Items();
  const Vector2 size = GetNode()->Size();
  const std::vector<float> widths = Widths(items, size.x), heights = Heights(items, widths, size.y);
  const float spare = size[axis_] - Overhead(items) - Sum(axis_ == 0 ? widths : heights);

  float at = Leading(padding, axis_), gap = spacing[axis_];
  // With 60 to spare and three children, Spread adds 30 to both gaps, while Evenly puts 15 before,
  // between and after them. A negative spare counts as 0 in both, so that children are not pushed
  // over one another.
  if (align[axis_] == Align::Spread) {
    if (items.size() > 1) gap += std::max(spare, 0.f) / (items.size() - 1);
  } else if (align[axis_] == Align::Evenly) {
    at += std::max(spare, 0.f) / (items.size() + 1);
    gap += std::max(spare, 0.f) / (items.size() + 1);
  } else {
    at += OffsetIn(spare, align[axis_]);
  }

  const int across = 1 - axis_;
  for (size_t i = 0; i < items.size(); ++i) {
    const LayoutItem& item = *items[i];
    const Vector2 own{widths[i], heights[i]}, outer = own + item.margin.Total();
    Vector2 corner{item.margin.left, item.margin.top};
    corner[axis_] += at;
    // The child's margins are part of `outer`, so it is aligned together with them.
    corner[across] += Leading(padding, across) + OffsetIn((size - padding.Total() - outer)[across], AlignAcross(item));
    at += outer[axis_] + gap;
    Layout::Place(item.GetNode(), corner, own);
  }
}

void GridLayout::Bind(TemplateBinder& binder) {
  // Set before the base class reads the template, so that attributes given there replace these
  // defaults.
  align = {Align::Stretch, Align::Stretch};
  LayoutGroup::Bind(binder);
  if (binder.Read("columns", columns) && columns < 1) binder.Fail("a grid needs at least one column");
}

float GridLayout::PreferredWidth() {
  float widest = 0;
  for (const LayoutItem* item : Items()) widest = std::max(widest, Layout::PreferredWidth(item->GetNode()));
  // Counts the full number of columns even with fewer children: three columns, a widest child of
  // 50 and a spacing of 10 ask for 170 besides the padding.
  return padding.Total().x + widest * columns + spacing.x * (columns - 1);
}

void GridLayout::Arrange() { LayOut(GetNode()->Size().x, true); }

// Returns the full height, padding included, and moves the children only when `place` is set, so
// measuring and arranging cannot drift apart.
float GridLayout::LayOut(float width, bool place) {
  const std::vector<LayoutItem*> items = Items();
  // A width of 320 without padding, in three columns with a spacing of 10, gives cells of 100. In
  // too narrow a grid they shrink to 0, not below.
  const float cellWidth = std::max(0.f, (width - padding.Total().x - spacing.x * (columns - 1)) / columns);
  const auto sizeOf = [&](const LayoutItem& item) {
    const float own = align[0] == Align::Stretch ? cellWidth : Layout::PreferredWidth(item.GetNode());
    // A given width holds even when it is larger than the cell.
    const float itemWidth = item.size[0].value_or(item.Clamp(0, std::min(own, cellWidth)));
    return Vector2{itemWidth, Layout::PreferredHeight(item.GetNode(), itemWidth)};
  };

  float top = padding.top;
  for (size_t first = 0; first < items.size(); first += columns) {
    if (first > 0) top += spacing.y;
    const size_t count = std::min<size_t>(columns, items.size() - first);
    float lineHeight = 0;
    // The whole line is measured before a child in it is placed, because stretching and vertical
    // alignment need the final line height.
    for (size_t i = 0; i < count; ++i) lineHeight = std::max(lineHeight, sizeOf(*items[first + i]).y);
    for (size_t i = 0; place && i < count; ++i) {
      const LayoutItem& item = *items[first + i];
      Vector2 size = sizeOf(item);
      if (align[1] == Align::Stretch && !item.size[1]) size.y = item.Clamp(1, lineHeight);
      const float left = padding.left + i * (cellWidth + spacing.x) + OffsetIn(cellWidth - size.x, align[0]);
      Layout::Place(item.GetNode(), {left, top + OffsetIn(lineHeight - size.y, align[1])}, size);
    }
    top += lineHeight;
  }
  return top + padding.bottom;
}

}  // namespace yx
