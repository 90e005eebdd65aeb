#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/scroll_view.h"

namespace yx {

/// A list or grid of equal cells, copied from its one child. Only the cells in view exist, whatever the count.
class RecyclingList : public ScrollView {
 public:
  /// Fills a cell, new or recycled, with the item at an index.
  Action<Node*, int> bindCell;
  Event<Node*> onCellCreated;

  int Count() const { return count_; }
  /// Binds the cells in view before it returns. The list stays where it is scrolled to, as far as it can.
  void SetCount(int count);
  /// Binds the cells in view again.
  void Refresh() { SetCount(count_); }
  /// Sets the count and how a cell, seen through its component `Cell`, is filled: `bind(Cell&, int index)`.
  template <class Cell, class BindCell>
  void Show(size_t count, BindCell bind) {
    bindCell = [bind](Node* node, int index) { bind(*Ref(node->GetComponent<Cell>()), index); };
    SetCount(static_cast<int>(count));
  }

  /// In the order of their items.
  std::vector<Node*> VisibleCells() const;
  /// Null while that item is out of view.
  Node* CellAt(int index) const;
  /// Brings the item to the start of the window, as far as it can.
  void ScrollToIndex(int index);
  Node* Prototype() const { return prototype_; }

  void Bind(TemplateBinder& binder) override;

 protected:
  void OnScrolled() override;
  float ContentWidth() override;
  float ContentHeight(float width) override;
  bool IsEmpty() override { return count_ == 0; }

 private:
  struct Slot {
    Ref<Node> cell;
    int index = -1;  ///< Of its item; negative while it is spare.
  };

  int Axis() const { return horizontal ? 0 : 1; }
  Vector2 CellSize(Vector2 window) const;
  float Length(float cellLength) const;
  void ShowWindow();
  Node* TakeCell(int index);

  Ref<Node> prototype_;
  std::vector<Slot> slots_;
  int count_ = 0, lanes_ = 1;
  Padding padding_;
  Vector2 spacing_;
  bool showing_ = false, stale_ = false;
};

/// Base of a component on a `<list>` that shows items of type `Item` in cells that carry the component `Cell`.
template <class Item, class Cell>
class ListAdapter : public Component {
 public:
  const std::vector<Item>& Items() const { return items_; }
  /// Shows these from the top, or from where the list stands.
  void SetItems(std::vector<Item> items, bool keepPosition = false) {
    items_ = std::move(items);
    list_->SetCount(static_cast<int>(items_.size()));
    if (!keepPosition) list_->ScrollToTop();
  }
  std::vector<Cell*> VisibleCells() const {
    std::vector<Cell*> cells;
    for (Node* node : list_->VisibleCells()) cells.push_back(node->GetComponent<Cell>());
    return cells;
  }
  RecyclingList& List() const { return *list_; }

  void Bind(TemplateBinder& binder) override {
    list_ = GetNode()->template GetComponent<RecyclingList>();
    if (!list_ || !list_->Prototype()->GetComponent<Cell>()) binder.Fail("an adapter needs a <list> of its own cells");
    list_->bindCell = {this, [this](Node* node, int index) {
                         // A copy: a cell may replace the items while it is bound.
                         if (std::cmp_less(index, items_.size()))
                           BindCell(*node->GetComponent<Cell>(), Item(items_[index]), index);
                       }};
  }

 protected:
  virtual void BindCell(Cell& cell, const Item& item, int index) = 0;

 private:
  Ref<RecyclingList> list_;
  std::vector<Item> items_;
};

}  // namespace yx
