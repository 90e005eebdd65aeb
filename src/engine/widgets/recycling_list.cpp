/*
 * Shows a list of any length through a few cells, each kept in a slot with its item's index, or -1
 * while it is spare. The content's length is computed from count_ and the prototype's size, not
 * from real cells. Scrolling and arranging both end in OnScrolled, where ShowWindow frees the
 * slots that left the view, takes cells for the items that came in, and binds those.
 */
#include "engine/widgets/recycling_list.h"

#include "engine/core/log.h"
#include "engine/templates/template.h"

namespace yx {

void RecyclingList::Bind(TemplateBinder& binder) {
  BindWindow(binder);
  if (horizontal && vertical) binder.Fail("a list scrolls along one axis");
  BIND_FIELDS(binder, padding_, spacing_);
  if (binder.Read(horizontal ? "rows" : "columns", lanes_) && lanes_ < 1) binder.Fail("a list needs at least one lane");
  if (Content()->ChildCount() != 1) binder.Fail("a list holds one cell, and perhaps something marked when=\"empty\"");
  prototype_ = Content()->Child(0);
  prototype_->SetActive(false);
  if (!Layout::ItemOf(prototype_).size[Axis()] && !Layout::HasPreferredSize(prototype_)) {
    binder.Fail(horizontal ? "its cell needs a width" : "its cell needs a height");
  }
}

Vector2 RecyclingList::CellSize(Vector2 window) const {
  const int across = 1 - Axis();
  Vector2 size;
  // A window 320 wide with 10 of padding at each side, a spacing of 10 and 3 lanes gives 280 / 3,
  // about 93.3.
  size[across] = (window[across] - padding_.Total()[across] - spacing_[across] * (lanes_ - 1)) / lanes_;
  // In a vertical list the height may depend on the width, so size.x has to be set first.
  size[Axis()] = horizontal ? Layout::PreferredWidth(prototype_) : Layout::PreferredHeight(prototype_, size.x);
  return size;
}

float RecyclingList::Length(float cellLength) const {
  // Rounded up: 10 items in 3 lanes make 4 lines. The 64 bits keep the sum from overflowing.
  const int64_t lines = (int64_t{count_} + lanes_ - 1) / lanes_;
  // Spacing lies only between lines, so one is taken off; an empty list would then go below zero,
  // hence the max.
  return padding_.Total()[Axis()] + std::max(0.f, lines * (cellLength + spacing_[Axis()]) - spacing_[Axis()]);
}

float RecyclingList::ContentWidth() { return horizontal ? Length(CellSize({}).x) : 0; }

float RecyclingList::ContentHeight(float width) {
  if (horizontal) return padding_.Total().y + lanes_ * Layout::PreferredHeight(prototype_, CellSize({}).x);
  return Length(CellSize({width, 0}).y);
}

void RecyclingList::SetCount(int count) {
  count_ = std::max(count, 0);
  // Makes the next ShowWindow bind even the cells that keep their index, as the items behind them
  // may have changed.
  stale_ = true;
  Layout::RebuildNow(GetNode());
}

void RecyclingList::ScrollToIndex(int index) {
  // The cell size below is computed from the node's size, which must be up to date.
  Layout::RebuildNow(GetNode());
  Vector2 offset;
  const int line = index / lanes_;
  offset[Axis()] = line * (CellSize(GetNode()->Size()) + spacing_)[Axis()];
  SetOffset(offset);
}

std::vector<Node*> RecyclingList::VisibleCells() const {
  std::vector<Slot> slots = slots_;
  std::ranges::sort(slots, {}, &Slot::index);
  std::vector<Node*> cells;
  for (const Slot& slot : slots) {
    if (slot.index >= 0 && slot.cell) cells.push_back(slot.cell);
  }
  return cells;
}

Node* RecyclingList::CellAt(int index) const {
  const auto slot = std::ranges::find(slots_, index, &Slot::index);
  // The check for a negative index keeps -1 from finding a spare slot.
  return index < 0 || slot == slots_.end() ? nullptr : slot->cell.Get();
}

void RecyclingList::OnScrolled() {
  // A cell may change the list while it is bound; the layout then comes round again.
  if (!prototype_ || std::exchange(showing_, true)) return;
  Guarded(GetNode()->Name(), [this] { ShowWindow(); });
  // OnScrolled does nothing while this is set, so leaving it set would freeze the list.
  showing_ = false;
}

void RecyclingList::ShowWindow() {
  const int axis = Axis(), across = 1 - axis;
  const Vector2 window = GetNode()->Size(), cell = CellSize(window), step = cell + spacing_;
  const Vector2 origin{padding_.left, padding_.top};
  const auto lineAt = [&](float place) { return (Offset()[axis] + place - origin[axis]) / std::max(step[axis], 1.f); };
  // Clamped as a double, before the cast, so that a far-off line cannot overflow the int.
  const auto itemsBefore = [&](double line) { return static_cast<int>(std::clamp<double>(line * lanes_, 0, count_)); };
  const int first = itemsBefore(std::floor(lineAt(0))), end = itemsBefore(std::ceil(lineAt(window[axis])));

  std::erase_if(slots_, [](const Slot& slot) { return !slot.cell; });
  for (Slot& slot : slots_) {
    // All slots that left the view are freed before any is taken, so their cells are reused before
    // new ones are cloned.
    if (slot.index < first || slot.index >= end) slot.index = -1;
  }
  const bool rebind = std::exchange(stale_, false);
  // bindCell may shrink the list or destroy it, so both are checked again before each item.
  for (int index = first; index < std::min(end, count_) && IsAlive(); ++index) {
    Node* node = CellAt(index);
    const bool needsBinding = rebind || !node;
    if (!node) node = TakeCell(index);
    const LayoutItem& item = Layout::ItemOf(node);
    const Vector2 size{item.size[0].value_or(cell.x), item.size[1].value_or(cell.y)};
    Vector2 corner = origin + (cell - size) / 2;
    const int line = index / lanes_, lane = index % lanes_;
    corner[axis] += line * step[axis];
    corner[across] += lane * step[across];
    Layout::Place(node, corner, size);
    if (needsBinding) bindCell(node, index);
  }
  // Spare cells are hidden only now, so that one reused above is not switched off and on.
  for (const Slot& slot : slots_) {
    if (slot.index < 0 && slot.cell) slot.cell->SetActive(false);
  }
}

Node* RecyclingList::TakeCell(int index) {
  if (const auto spare = std::ranges::find(slots_, -1, &Slot::index); spare != slots_.end()) {
    spare->index = index;
    spare->cell->SetActive(true);
    return spare->cell;
  }
  Node* cell = Template::Clone(prototype_);
  LayoutItem& item = Layout::ItemOf(cell);
  item.floating = true;
  item.fits = {};
  slots_.push_back({cell, index});
  // Raised once for each clone, before its first binding; a recycled cell does not raise it.
  onCellCreated.Invoke(cell);
  return cell;
}

}  // namespace yx
